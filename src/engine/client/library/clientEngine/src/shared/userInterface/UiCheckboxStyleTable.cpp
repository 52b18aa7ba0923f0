/*
 * Mirrors the button style table for checkbox styles: there is one records table, loaded from its
 * own file under tag "UCST" on the InitializeChain and dropped on the ExitChain.
 */
#include "shared/userInterface/UiCheckboxStyleTable.h"

#include "shared/userInterface/UiButtonStyleRecords.h"
#include "shared/userInterface/UiCheckboxStyle.h"

#include "shared/core/CallChain.h"

namespace UiCheckboxStyleTableNamespace
{
	Tag const cms_checkboxStyleTableTag = makeTag("UCST");
	// Made at install, so that its default style is made after the image kinds are set up.
	std::unique_ptr<UiButtonStyleRecords<UiCheckboxStyle>> ms_checkboxStyleRecords;

	UiButtonStyleRecords<UiCheckboxStyle> & getCheckboxStyleRecords()
	{
		// Recreating on demand keeps getStyleNames and findStyle usable after remove; they then
		// answer an empty table and its default style.
		if (!ms_checkboxStyleRecords)
			ms_checkboxStyleRecords = std::make_unique<UiButtonStyleRecords<UiCheckboxStyle>>();
		return *ms_checkboxStyleRecords;
	}
}

using namespace UiCheckboxStyleTableNamespace;

char const * const UiCheckboxStyleTable::cms_fileName = "system/uicheckboxstyle_table.xml";

void UiCheckboxStyleTable::install()
{
	getCheckboxStyleRecords();
	InitializeChain::add(load, "UiCheckboxStyleTable");
	ExitChain::add(remove, "UiCheckboxStyleTable");
}

void UiCheckboxStyleTable::remove()
{
	ms_checkboxStyleRecords.reset();
}

void UiCheckboxStyleTable::load()
{
	getCheckboxStyleRecords().load(cms_fileName, cms_checkboxStyleTableTag);
}

void UiCheckboxStyleTable::read(DataFileReadInterface & reader)
{
	getCheckboxStyleRecords().read(reader, cms_checkboxStyleTableTag);
}

std::vector<CrcString> const & UiCheckboxStyleTable::getStyleNames()
{
	// The list is rebuilt into the same vector on each call, so a reference kept from an earlier
	// call changes along with it.
	return getCheckboxStyleRecords().getNames();
}

std::shared_ptr<UiCheckboxStyle const> const & UiCheckboxStyleTable::findStyle(CrcString const & name)
{
	return getCheckboxStyleRecords().find(name);
}
