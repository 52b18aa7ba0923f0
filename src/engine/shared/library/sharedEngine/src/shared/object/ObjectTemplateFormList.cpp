/*
 * Holds the single process-wide list of object template forms: install creates it once with the
 * default form name and registers remove on the exit chain, and fetch hands out shared forms by
 * file name, but is fatal before install.
 */
#include "shared/object/ObjectTemplateFormList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/object/ObjectTemplateForm.h"
#include "shared/resource/FileResourceList.h"

namespace ObjectTemplateFormListNamespace
{
	// A plain pointer: only the exit chain ends the list.
	FileResourceList<ObjectTemplateForm> * ms_objectTemplateFormList = nullptr;
}

using namespace ObjectTemplateFormListNamespace;

void ObjectTemplateFormList::install()
{
	FATAL(ms_objectTemplateFormList, ("ObjectTemplateFormList::install: already installed"));
	ms_objectTemplateFormList = new FileResourceList<ObjectTemplateForm>("ObjectTemplateFormList", CrcString("form/default_object_template_form.otf"), true);
	ExitChain::add(ObjectTemplateFormList::remove, "ObjectTemplateFormList");
}

void ObjectTemplateFormList::remove()
{
	// After remove, fetch is fatal until install runs again.
	delete ms_objectTemplateFormList;
	ms_objectTemplateFormList = nullptr;
}

std::shared_ptr<ObjectTemplateForm const> ObjectTemplateFormList::fetch(CrcString const & fileName)
{
	FATAL(!ms_objectTemplateFormList, ("not installed"));
	return ms_objectTemplateFormList->fetch(fileName);
}
