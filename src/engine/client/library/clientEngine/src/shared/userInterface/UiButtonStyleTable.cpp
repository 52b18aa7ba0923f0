/*
 * Keeps the one records table of button styles behind free functions: install creates it and puts
 * load and remove on the call chains, and every accessor goes through getButtonStyleRecords.
 */
#include "shared/userInterface/UiButtonStyleTable.h"

#include "shared/userInterface/UiButtonStyleRecords.h"
#include "shared/userInterface/UiButtonStyle.h"

#include "shared/core/CallChain.h"

namespace UiButtonStyleTableNamespace
{
	Tag const cms_buttonStyleTableTag = makeTag("UBST");
	// Made at install, so that its default style is made after the image kinds are set up.
	std::unique_ptr<UiButtonStyleRecords<UiButtonStyle>> ms_buttonStyleRecords;

	UiButtonStyleRecords<UiButtonStyle> & getButtonStyleRecords()
	{
		// Creating on demand means a lookup after remove answers the default style of a fresh,
		// empty table instead of dereferencing null.
		if (!ms_buttonStyleRecords)
			ms_buttonStyleRecords = std::make_unique<UiButtonStyleRecords<UiButtonStyle>>();
		return *ms_buttonStyleRecords;
	}
}

using namespace UiButtonStyleTableNamespace;

char const * const UiButtonStyleTable::cms_fileName = "system/uibuttonstyle_table.xml";

void UiButtonStyleTable::install()
{
	getButtonStyleRecords();
	InitializeChain::add(load, "UiButtonStyleTable");
	ExitChain::add(remove, "UiButtonStyleTable");
}

void UiButtonStyleTable::remove()
{
	ms_buttonStyleRecords.reset();
}

void UiButtonStyleTable::load()
{
	getButtonStyleRecords().load(cms_fileName, cms_buttonStyleTableTag);
}

void UiButtonStyleTable::read(DataFileReadInterface & reader)
{
	getButtonStyleRecords().read(reader, cms_buttonStyleTableTag);
}

std::vector<CrcString> const & UiButtonStyleTable::getStyleNames()
{
	return getButtonStyleRecords().getNames();
}

std::shared_ptr<UiButtonStyle const> const & UiButtonStyleTable::findStyle(CrcString const & name)
{
	// The answer is a reference to the pointer held in the records, so copy it before the table is
	// read again or removed.
	return getButtonStyleRecords().find(name);
}
