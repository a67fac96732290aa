// One mail: its text in each language, its dates in the device's time, and the rewards that it carries.
#pragma once

#include "base/time/DateTime.h"

#include <string>

struct MailData {
    std::string _id;
    std::string contents_ko, contents_ja, contents_en, contents_zh_cn, contents_zh_tw, contents_vi, contents_th;
    std::string contents_de, contents_fr, contents_es, contents_pt, contents_ru, contents_tr;
    DateTime created_at, login_at, expired_at;
    int is_tmail = 0;

    // Set when the mail names any of the amounts below; the pet and the two tickets do not count.
    int has_reward = 0;
    int gold = 0, cash = 0, ss = 0, st = 0, mps = 0, mts = 0, el = 0, ght = 0;
    int ms_1 = 0, ms_2 = 0, ms_3 = 0, ms_4 = 0, ms_5 = 0;
    int mc_0 = 0, mc_1 = 0, mc_2 = 0, mc_3 = 0, mc_4 = 0, mc_5 = 0, mc = 0;

    int pet = 0;     // pet id * 100 + count
    int eselect = 0; // the grade of an item that the player may choose
    int echange = 0; // the grade of an item that the player may exchange

    std::string key; // of a trigger mail
    int only_onestore = 0;
    int read = 0;
};
