/*
 * Gives the abstract action base its virtual destructor, defaulted out of line.
 */
#include "shared/goal/action/GoalActionTemplate.h"

GoalActionTemplate::~GoalActionTemplate() = default;
