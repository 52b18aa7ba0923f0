/*
 * Ties a name action to the tutorial table: the key labels the editor field, the choices are the
 * table's category names, and validation checks the held name against that table.
 */
#include "shared/objectAction/TutorialSkipObjectAction.h"

#include "shared/player/tutorial/TutorialTable.h"

Tag const TutorialSkipObjectAction::cms_tag = makeTag("TSKP");
char const * const TutorialSkipObjectAction::cms_name = "TutorialSkipObjectAction";

void TutorialSkipObjectAction::validate(CrcString const & ownerName, void *) const
{
	TutorialTable::validateCategoryName(ownerName, getNameValue());
}

char const * TutorialSkipObjectAction::getKey() const
{
	return "Skip Tutorial Category";
}

std::vector<CrcString> TutorialSkipObjectAction::getChoices() const
{
	return TutorialTable::getCategoryNames();
}
