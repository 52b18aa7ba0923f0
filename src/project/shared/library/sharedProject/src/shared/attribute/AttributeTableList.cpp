/*
 * Keeps one process-wide FileResourceList of attribute tables behind static install, fetch and
 * remove. install must run once before any fetch; it builds the list with the default file and
 * puts remove on the exit chain.
 */
#include "shared/attribute/AttributeTableList.h"

#include "shared/attribute/AttributeTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace AttributeTableListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<AttributeTable> * ms_attributeTableList = nullptr;
}

using namespace AttributeTableListNamespace;

char const * const AttributeTableList::cms_defaultFileName = "attribute/default.atr";

void AttributeTableList::install()
{
	// A second install is fatal instead of replacing the first list.
	FATAL(ms_attributeTableList, ("AttributeTableList already installed"));
	ms_attributeTableList = new FileResourceList<AttributeTable>("AttributeTableList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "AttributeTableList");
}

void AttributeTableList::remove()
{
	delete ms_attributeTableList;
	// Clearing the pointer makes a later fetch fail the installed check rather than use a deleted
	// list, and lets install run again.
	ms_attributeTableList = nullptr;
}

std::shared_ptr<AttributeTable const> AttributeTableList::fetch(CrcString const & fileName)
{
	FATAL(!ms_attributeTableList, ("not installed"));
	return ms_attributeTableList->fetch(fileName);
}
