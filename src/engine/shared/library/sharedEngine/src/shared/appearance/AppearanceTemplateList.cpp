#include "shared/appearance/AppearanceTemplateList.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/ResourceList.h"

#include <map>

namespace AppearanceTemplateListNamespace
{
	char const * const cms_appearanceTemplateListName = "AppearanceTemplateList";

	// Stands in for a file that does not exist: it has the missing name and makes nothing.
	class MissingAppearanceTemplate : public AppearanceTemplate
	{
	public:
		explicit MissingAppearanceTemplate(CrcString const & name) : AppearanceTemplate(name) {}

		std::shared_ptr<Appearance> createAppearance(Object *) const override
		{
			return std::shared_ptr<Appearance>();
		}
	};

	struct AppearanceTemplateListState
	{
		std::map<Tag, AppearanceTemplateList::CreateFunction> bindings;
		std::map<CrcString, std::weak_ptr<AppearanceTemplate const>> cache;
	};

	// A plain pointer: only the exit chain ends the list.
	AppearanceTemplateListState * ms_appearanceTemplateList = nullptr;

	AppearanceTemplateListState & getAppearanceTemplateList()
	{
		FATAL(!ms_appearanceTemplateList, ("not installed"));
		return *ms_appearanceTemplateList;
	}
}

using namespace AppearanceTemplateListNamespace;

void AppearanceTemplateList::install()
{
	FATAL(ms_appearanceTemplateList, ("AppearanceTemplateList::install: already installed"));
	ms_appearanceTemplateList = new AppearanceTemplateListState;
	ExitChain::add(AppearanceTemplateList::remove, cms_appearanceTemplateListName);
}

void AppearanceTemplateList::remove()
{
	delete ms_appearanceTemplateList;
	ms_appearanceTemplateList = nullptr;
}

void AppearanceTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();
	FATAL(!createFunction, ("createFunction is null"));
	FATAL(list.bindings.find(tag) != list.bindings.end(), ("%s: Tag %s is already bound", cms_appearanceTemplateListName, TagString(tag).c_str()));
	list.bindings.emplace(tag, createFunction);
}

void AppearanceTemplateList::removeBinding(Tag const tag)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();
	auto const binding = list.bindings.find(tag);
	FATAL(binding == list.bindings.end(), ("%s: Tag %s is not bound", cms_appearanceTemplateListName, TagString(tag).c_str()));
	list.bindings.erase(binding);
}

std::shared_ptr<AppearanceTemplate const> AppearanceTemplateList::fetch(CrcString const & fileName)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();

	auto const cached = list.cache.find(fileName);
	if (cached != list.cache.end())
	{
		if (std::shared_ptr<AppearanceTemplate const> appearanceTemplate = cached->second.lock())
			return appearanceTemplate;
		list.cache.erase(cached);
	}

	if (!FileSystem::exists(fileName, true))
	{
		WARNING(true, ("AppearanceTemplateList::fetch: file resource %s specifies appearance template %s which does not exist, creating default appearance template", ResourceList::AutoFetch::getCurrentFileName().getString(), fileName.getString()));
		return std::make_shared<MissingAppearanceTemplate>(fileName);
	}

	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName);
	Tag const tag = reader->getCurrentTag();
	auto const binding = list.bindings.find(tag);
	FATAL(binding == list.bindings.end(), ("%s: found file %s with unknown tag binding %s", cms_appearanceTemplateListName, fileName.getString(), TagString(tag).c_str()));

	std::shared_ptr<AppearanceTemplate const> appearanceTemplate;
	{
		ResourceList::AutoFetch const autoFetch(fileName);
		appearanceTemplate = binding->second(fileName, *reader);
	}
	FATAL(!appearanceTemplate, ("%s: the create function made no template from %s", cms_appearanceTemplateListName, fileName.getString()));
	list.cache[fileName] = appearanceTemplate;
	return appearanceTemplate;
}
