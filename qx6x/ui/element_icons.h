// SPDX-License-Identifier: GPL-3.0-or-later
// The four images of family elements, in the order of GetImageIndex: 0 closed folder,
// 1 selected (open) folder, 2 configuration, 3 burst.
#pragma once

#include <QIcon>

class CObjQX6x;

QIcon ElementIcon(int image);
// The element's image, with the image of its selected state where that differs.
QIcon ElementItemIcon(const CObjQX6x &element);
