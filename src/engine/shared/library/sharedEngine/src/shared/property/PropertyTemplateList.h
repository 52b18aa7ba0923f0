#ifndef INCLUDED_PropertyTemplateList_H
#define INCLUDED_PropertyTemplateList_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <map>
#include <memory>
#include <string>

class DataFileReadInterface;
class PropertyTemplate;

// Binds each kind of property template to its tag, fetches templates by file name (a missing
// file gives the default template, "property/defaultproperty.prp") and reads templates
// embedded in other data files, such as object templates.
class PropertyTemplateList
{
public:
	typedef std::shared_ptr<PropertyTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);
	typedef std::shared_ptr<PropertyTemplate> (*DefaultCreateFunction)();
	typedef std::map<Tag, std::string> ClassNames;

	static char const * const cms_defaultFileName;

	static void install();
	static void remove();
	static bool isInstalled();

	// Hidden kinds are left out of the class-name lists.
	static void assignBinding(Tag tag, std::string const & className, DefaultCreateFunction defaultCreate, CreateFunction create, bool hidden);
	// For kinds whose templates live in files of their own; the default file must exist.
	static void assignExternalPropertyTemplateBinding(Tag tag, std::string const & className, DefaultCreateFunction defaultCreate, CreateFunction create, CrcString const & defaultFileName, bool hidden);
	static void removeBinding(Tag tag);

	static std::shared_ptr<PropertyTemplate const> fetch(CrcString const & fileName);
	// A template embedded at the reader's position; each embedding holds its own, uncached.
	static std::shared_ptr<PropertyTemplate const> fetch(DataFileReadInterface & reader);

	// "XXXX" when no kind was bound under that class name.
	static Tag getTagForClassName(std::string const & className);
	static ClassNames const & getClassNames();
	static ClassNames const & getExternalClassNames();
	// Empty for a tag without an external binding.
	static CrcString const & getExternalDefaultFileName(Tag tag);
};

#endif
