#include "shared/appearance/AppearanceTemplateList.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/DefaultAppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/RedirectFile.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/DataFileResourceList.h"
#include "shared/resource/ResourceList.h"
#include "shared/time/BlockTimer.h"

#include <map>

namespace AppearanceTemplateListNamespace
{
	char const * const cms_appearanceTemplateListName = "AppearanceTemplateList";
	char const * const cms_renderSection = "SharedEngine/AppearanceTemplateList/render";
	char const * const cms_debugRenderSection = "SharedEngine/AppearanceTemplateList/debugRender";

	// Made on first use and never destroyed: a fetch may come during static destruction.
	CrcString const & getDefaultFileName()
	{
		static CrcString const * const name = new CrcString("appearance/defaultappearance.apt");
		return *name;
	}

	// The generic list with the steps the facade takes on its own opened up: the facade
	// decides existence and redirects before it hands a name over, so the list's own fallback
	// is never used.
	class AppearanceTemplateResourceList : public DataFileResourceList<AppearanceTemplate>
	{
	public:
		AppearanceTemplateResourceList() :
			DataFileResourceList<AppearanceTemplate>(cms_appearanceTemplateListName, CrcString(), false)
		{
		}

		std::shared_ptr<AppearanceTemplate const> findLive(CrcString const & name)
		{
			return std::static_pointer_cast<AppearanceTemplate const>(findCached(name));
		}

		using CachingResourceList::getLogCreateFlag;
		using CachingResourceList::openDataFile;
	};

	struct Kind
	{
		std::string name;
		// Registered as debug flags: their addresses stay put while the kind is bound.
		bool render;
		bool debugRender;
	};

	// What a ".apt" file turned out to be when it was first read.
	struct Redirect
	{
		bool isRedirect;
		CrcString target;
	};

	struct AppearanceTemplateListState
	{
		AppearanceTemplateResourceList list;
		// By the tag's 32-bit value, which orders the file chooser's kinds.
		std::map<Tag, Kind> kinds;
		std::map<CrcString, Redirect> redirects;
		bool defaultExists = false;
	};

	// A plain pointer: only the exit chain ends the list.
	AppearanceTemplateListState * ms_appearanceTemplateList = nullptr;

	AppearanceTemplateListState & getAppearanceTemplateList()
	{
		FATAL(!ms_appearanceTemplateList, ("not installed"));
		return *ms_appearanceTemplateList;
	}

	// Only the text after the last full stop counts, and its case: "x.APT" and "x.apt.bak" are no
	// redirects. That text is "apt" exactly when the name ends in ".apt".
	bool hasRedirectExtension(CrcString const & fileName)
	{
		return fileName.getStdString().ends_with(".apt");
	}

	void unregisterSwitches(Kind & kind)
	{
		for (bool * const flag : {&kind.render, &kind.debugRender})
			if (DebugFlags::isRegistered(*flag))
				DebugFlags::unregisterFlag(*flag);
	}

	// The redirect of a ".apt" name already read, or null.
	Redirect const * findRedirect(AppearanceTemplateListState & list, CrcString const & fileName);
	// Reads what an existing ".apt" file is and remembers it.
	Redirect const & readRedirect(AppearanceTemplateListState & list, CrcString const & fileName);
	std::shared_ptr<AppearanceTemplate const> fetchMissing(AppearanceTemplateListState & list, CrcString const & fileName);
	std::shared_ptr<AppearanceTemplate const> followRedirect(AppearanceTemplateListState & list, CrcString const & fileName, CrcString const & target);
}

using namespace AppearanceTemplateListNamespace;

void AppearanceTemplateList::install()
{
	FATAL(ms_appearanceTemplateList, ("AppearanceTemplateList::install: already installed"));
	bool const defaultExists = FileSystem::exists(getDefaultFileName(), true);
	ms_appearanceTemplateList = new AppearanceTemplateListState;
	ms_appearanceTemplateList->defaultExists = defaultExists;
	InitializeChain::add(AppearanceTemplateList::clearRedirects, cms_appearanceTemplateListName);
	ExitChain::add(AppearanceTemplateList::remove, cms_appearanceTemplateListName);
}

bool AppearanceTemplateList::isInstalled()
{
	return ms_appearanceTemplateList != nullptr;
}

void AppearanceTemplateList::remove()
{
	if (!ms_appearanceTemplateList)
		return;
	// Kinds still bound (by code that set no exit entry) must not leave their switches behind.
	for (auto & kind : ms_appearanceTemplateList->kinds)
		unregisterSwitches(kind.second);
	delete ms_appearanceTemplateList;
	ms_appearanceTemplateList = nullptr;
}

CrcString const & AppearanceTemplateList::getDefaultFileName()
{
	return AppearanceTemplateListNamespace::getDefaultFileName();
}

void AppearanceTemplateList::clearRedirects()
{
	getAppearanceTemplateList().redirects.clear();
}

void AppearanceTemplateList::assignBinding(Tag const tag, char const * const className, char const * const kindName, CreateFunction const createFunction)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();
	list.list.assignBinding(tag, createFunction);

	Kind & kind = list.kinds[tag];
	kind.name = kindName ? kindName : "";
	kind.render = true;
	kind.debugRender = true;
	DebugFlags::registerFlag(kind.render, cms_renderSection, className);
	DebugFlags::registerFlag(kind.debugRender, cms_debugRenderSection, className);
}

void AppearanceTemplateList::removeBinding(Tag const tag)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();
	list.list.removeBinding(tag);

	auto const kind = list.kinds.find(tag);
	if (kind == list.kinds.end())
		return;
	unregisterSwitches(kind->second);
	list.kinds.erase(kind);
}

bool AppearanceTemplateList::isRenderEnabled(Tag const tag)
{
	if (!ms_appearanceTemplateList)
		return true;
	auto const kind = ms_appearanceTemplateList->kinds.find(tag);
	return kind == ms_appearanceTemplateList->kinds.end() || kind->second.render;
}

bool AppearanceTemplateList::isDebugRenderEnabled(Tag const tag)
{
	if (!ms_appearanceTemplateList)
		return true;
	auto const kind = ms_appearanceTemplateList->kinds.find(tag);
	return kind == ms_appearanceTemplateList->kinds.end() || kind->second.debugRender;
}

std::shared_ptr<AppearanceTemplate const> AppearanceTemplateList::fetch(CrcString const & fileName)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();

	// Objects fetch their appearance at every creation: a redirect already read and a template
	// still alive are answered without asking the file system again.
	Redirect const * redirect = findRedirect(list, fileName);
	if (redirect && redirect->isRedirect)
		return followRedirect(list, fileName, redirect->target);
	if (std::shared_ptr<AppearanceTemplate const> live = list.list.findLive(fileName))
		return live;

	if (!FileSystem::exists(fileName, true))
		return fetchMissing(list, fileName);

	// A ".apt" file is a redirect when its first form says so; composite and state files
	// share the extension.
	if (!redirect && hasRedirectExtension(fileName))
	{
		redirect = &readRedirect(list, fileName);
		if (redirect->isRedirect)
			return followRedirect(list, fileName, redirect->target);
	}

	return list.list.fetch(fileName);
}

std::shared_ptr<Appearance> AppearanceTemplateList::createAppearance(CrcString const & fileName, Object * const owner)
{
	AppearanceTemplateListState & list = getAppearanceTemplateList();
	BlockTimer const timer(list.list.getLogCreateFlag(), "AppearanceTemplateList::createAppearance");
	return fetch(fileName)->createAppearance(owner);
}

std::string AppearanceTemplateList::getFileSelectionFilter()
{
	if (!ms_appearanceTemplateList || ms_appearanceTemplateList->kinds.empty())
		return std::string();
	std::string filter("appearance");
	for (auto const & kind : ms_appearanceTemplateList->kinds)
	{
		filter += "|";
		filter += kind.second.name;
	}
	return filter;
}

// ======================================================================

std::shared_ptr<AppearanceTemplate const> AppearanceTemplateListNamespace::fetchMissing(AppearanceTemplateListState & list, CrcString const & fileName)
{
	CrcString const & defaultFileName = getDefaultFileName();
	CrcString const & referrer = ResourceList::AutoFetch::getCurrentFileName();

	// The default, unless that is what is missing, or what led here: fetching it again would never end.
	if (list.defaultExists && fileName != defaultFileName && referrer != defaultFileName)
	{
		WARNING(true, ("AppearanceTemplateList::fetch: file resource %s specifies appearance template %s which does not exist, fetching default appearance template %s", referrer.getString(), fileName.getString(), defaultFileName.getString()));
		return AppearanceTemplateList::fetch(defaultFileName);
	}

	WARNING(true, ("AppearanceTemplateList::fetch: file resource %s specifies appearance template %s which does not exist, creating default appearance template", referrer.getString(), fileName.getString()));
	return std::make_shared<DefaultAppearanceTemplate>(fileName);
}

AppearanceTemplateListNamespace::Redirect const * AppearanceTemplateListNamespace::findRedirect(AppearanceTemplateListState & list, CrcString const & fileName)
{
	if (!hasRedirectExtension(fileName))
		return nullptr;
	auto const found = list.redirects.find(fileName);
	return found == list.redirects.end() ? nullptr : &found->second;
}

AppearanceTemplateListNamespace::Redirect const & AppearanceTemplateListNamespace::readRedirect(AppearanceTemplateListState & list, CrcString const & fileName)
{
	// The same report as for a template file that is no data file.
	std::shared_ptr<DataFileReadInterface> const reader = list.list.openDataFile(fileName);
	Redirect read{reader->getCurrentTag() == RedirectFile::cms_tag, CrcString()};
	if (read.isRedirect)
		read.target = RedirectFile::read(*reader);
	return list.redirects.emplace(fileName, read).first->second;
}

std::shared_ptr<AppearanceTemplate const> AppearanceTemplateListNamespace::followRedirect(AppearanceTemplateListState & list, CrcString const & fileName, CrcString const & target)
{
	// A target still alive is answered at once: nothing is loaded, so nothing can loop.
	Redirect const * const targetRedirect = findRedirect(list, target);
	std::shared_ptr<AppearanceTemplate const> live = targetRedirect && targetRedirect->isRedirect ? nullptr : list.list.findLive(target);
	if (live)
		return live;

	// On the stack with the list, a redirect that leads back to itself is reported as a loop,
	// and a chain too deep for the stack as such.
	ResourceList::AutoFetch const autoFetch(fileName, &list.list);
	return AppearanceTemplateList::fetch(target);
}
