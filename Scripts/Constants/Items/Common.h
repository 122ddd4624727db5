#pragma once

#include "Scripts/Constants/ConstantNames.h"

// The items every mission shares.
// An id is also the object's scene name, the item's sprite name and the text key of
// its display name, so ids are compared exactly.
#define ITEM_IDS_COMMON(NAME, VALUE) \
    NAME(DeadBody) NAME(Pager)

class Common {
public:
    CONSTANT_TEXTS(ITEM_IDS_COMMON)
    static constexpr std::array All = CONSTANT_ARRAY(ITEM_IDS_COMMON);
};
