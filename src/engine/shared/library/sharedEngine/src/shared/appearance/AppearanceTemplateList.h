#ifndef INCLUDED_AppearanceTemplateList_H
#define INCLUDED_AppearanceTemplateList_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>

class Appearance;
class AppearanceTemplate;
class CrcString;
class DataFileReadInterface;
class Object;

// Fetches appearance templates, and makes appearances, by file name. Each kind binds the tag
// of its files' first form to a create function, with its class name (the key of its two
// switches: whether the kind is drawn, and whether it is debug-drawn, in the sections
// "SharedEngine/AppearanceTemplateList/render" and ".../debugRender", true by default) and a
// short kind name. The templates are kept by a DataFileResourceList named
// "AppearanceTemplateList" while someone holds them.
//
// A name ending in ".apt" may be a redirect file (form "REDI"), which names the file that
// holds the template; redirects are followed (each one stands on the fetch stack, so a loop is
// reported as a loop) and remembered until the initialize chain runs again. Other ".apt" files
// are templates like any other. A missing file gives the default "appearance/defaultappearance.apt"
// when that existed at install, or else a new template that makes no appearance, so a fetch
// never answers an empty pointer.
class AppearanceTemplateList
{
public:
	// Makes the template of a file from a reader positioned at its first form.
	typedef std::shared_ptr<AppearanceTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static void install();
	static bool isInstalled();
	static void clearRedirects();
	// "appearance/defaultappearance.apt".
	static CrcString const & getDefaultFileName();

	static void assignBinding(Tag tag, char const * className, char const * kindName, CreateFunction createFunction);
	static void removeBinding(Tag tag);
	// The kind's switches; true for a tag without a kind or before install.
	static bool isRenderEnabled(Tag tag);
	static bool isDebugRenderEnabled(Tag tag);

	static std::shared_ptr<AppearanceTemplate const> fetch(CrcString const & fileName);
	// Empty when the template makes no appearance.
	static std::shared_ptr<Appearance> createAppearance(CrcString const & fileName, Object * owner);
	// "appearance|" and the kind names in tag order, for the data editor's file chooser;
	// empty before install or without kinds.
	static std::string getFileSelectionFilter();

private:
	static void remove();
};

#endif
