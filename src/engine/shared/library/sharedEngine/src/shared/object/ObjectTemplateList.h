#ifndef INCLUDED_ObjectTemplateList_H
#define INCLUDED_ObjectTemplateList_H

#include "shared/data/Tag.h"

#include <memory>
#include <string>

class CrcString;
class DataFileReadInterface;
class Object;
class ObjectTemplate;

// Fetches object templates by file name and makes objects by template name. Template kinds
// (the object template itself, the client effect template...) bind the tag of their files'
// first form with their extension and the default file that stands in for a missing file
// of that extension.
class ObjectTemplateList
{
public:
	typedef std::shared_ptr<ObjectTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual CrcString const & getDefaultObjectTemplateName() const = 0;
		virtual CrcString const & getDefaultFileNameForExtension(std::string const & extension) const = 0;
		virtual void assignBinding(Tag tag, CreateFunction createFunction, std::string const & extension, CrcString const & defaultFileName) = 0;
		virtual void removeBinding(Tag tag) = 0;
		virtual std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName) = 0;
		virtual std::shared_ptr<ObjectTemplate> fetchMutable(CrcString const & fileName) = 0;
		virtual std::shared_ptr<Object> createObject(CrcString const & templateName) = 0;
	};

	static void install();
	// False where the engine was set up without its object systems.
	static bool isInstalled();

	// "object/defaultobject.obt".
	static CrcString const & getDefaultObjectTemplateName();
	// The default object template name for an extension with no binding.
	static CrcString const & getDefaultFileNameForExtension(std::string const & extension);
	// The default file must exist, and each extension may be bound once.
	static void assignBinding(Tag tag, CreateFunction createFunction, std::string const & extension, CrcString const & defaultFileName);
	// The extension keeps its default file.
	static void removeBinding(Tag tag);
	// A missing file gives the default template of its extension, under the requested name.
	static std::shared_ptr<ObjectTemplate const> fetch(CrcString const & fileName);
	static std::shared_ptr<ObjectTemplate> fetchMutable(CrcString const & fileName);
	// Fatal when no template comes back.
	static std::shared_ptr<Object> createObject(CrcString const & templateName);

private:
	static void remove();
};

#endif
