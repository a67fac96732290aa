#pragma once

#include "base/data/Enum.h"

// The languages that have a text file. A member's name is the language's code.
ENUM(TransLanguage, ko, en, zh_cn, zh_tw, ja, de, fr, es, pt, it, ru, tr, th, vi, id, hi, bn, ar)
