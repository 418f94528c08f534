// A bounded reader over a byte block: every read checks what is left, so no
// count or length inside the block can make it read past the end or allocate
// more than the block holds. After the first failure every read gives 0 or
// empty and ok() stays false.
#pragma once
#include <cstdint>
#include <span>
#include <string>

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> b) : b_(b) {}
  explicit ByteReader(const std::string& s)
      : b_(reinterpret_cast<const uint8_t*>(s.data()), s.size()) {}

  bool ok() const { return ok_; }
  bool at_end() const { return pos_ == b_.size(); }
  size_t left() const { return b_.size() - pos_; }

  uint32_t U32() {
    if (!ok_ || left() < 4) return Fail0();
    uint32_t v = uint32_t(b_[pos_]) | uint32_t(b_[pos_ + 1]) << 8 | uint32_t(b_[pos_ + 2]) << 16 |
                 uint32_t(b_[pos_ + 3]) << 24;
    pos_ += 4;
    return v;
  }
  int32_t I32() { return int32_t(U32()); }
  bool Logical() {
    uint32_t v = U32();
    if (v > 1) Fail();
    return v == 1;
  }
  void Skip(size_t n) {
    if (!ok_ || left() < n) {
      Fail();
      return;
    }
    pos_ += n;
  }
  // A counted byte block.
  std::string Bytes() {
    uint32_t n = U32();
    if (!ok_ || left() < n) {
      Fail();
      return {};
    }
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  // A counted text: a block that holds no NUL.
  std::string Text() {
    std::string s = Bytes();
    if (s.find('\0') != std::string::npos) Fail();
    return s;
  }
  // A count of items that each take at least `min_item_bytes`; a count the
  // rest of the block cannot hold fails at once.
  uint32_t Count(size_t min_item_bytes) {
    uint32_t n = U32();
    if (ok_ && uint64_t(n) * min_item_bytes > left()) return Fail0();
    return n;
  }
  void Fail() { ok_ = false; }

 private:
  uint32_t Fail0() {
    ok_ = false;
    return 0;
  }
  std::span<const uint8_t> b_;
  size_t pos_ = 0;
  bool ok_ = true;
};
