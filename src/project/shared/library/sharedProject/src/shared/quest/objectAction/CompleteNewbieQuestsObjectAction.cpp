/*
 * Defines the file tag and class name of the dataless newbie-quest completion action.
 */
#include "shared/quest/objectAction/CompleteNewbieQuestsObjectAction.h"

Tag const CompleteNewbieQuestsObjectAction::cms_tag = makeTag("CNQA");
char const * const CompleteNewbieQuestsObjectAction::cms_name = "CompleteNewbieQuestsObjectAction";
