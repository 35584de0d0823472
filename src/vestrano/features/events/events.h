#pragma once
// What the other features use of this one: the activity hall, the monthly sign-in, the daily
// tasks with their go-to targets, the first recharge gift, the accumulated recharge gift, the
// farm and the two growth events with the seven-day advert.
#include "vestrano/features/events/accumulated_recharge_rules.h"
#include "vestrano/features/events/accumulated_recharge_screen.h"
#include "vestrano/features/events/activity_hall.h"
#include "vestrano/features/events/daily_task_goto.h"
#include "vestrano/features/events/daily_task_reward_screen.h"
#include "vestrano/features/events/daily_task_screen.h"
#include "vestrano/features/events/events_screens.h"
#include "vestrano/features/events/farm_screen.h"
#include "vestrano/features/events/first_pay_screen.h"
#include "vestrano/features/events/seven_days_ad_screen.h"
#include "vestrano/features/events/seven_days_help_screen.h"
#include "vestrano/features/events/seven_days_screen.h"
#include "vestrano/features/events/sign_in_screen.h"
#include "vestrano/features/events/six_days_screen.h"
