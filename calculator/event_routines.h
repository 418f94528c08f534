// The program's event routines, bound in MainWindow's definition to the
// ContentChanged event of the three edit boxes.
#pragma once

void OnDiagonalChanged();        // 对角线尺寸
void OnMinThrowRatioChanged();   // 最小投射比
void OnMaxThrowRatioChanged();   // 最大投射比
