#ifndef INCLUDED_AppearanceTemplateList_H
#define INCLUDED_AppearanceTemplateList_H

#include "shared/data/Tag.h"

#include <memory>

class AppearanceTemplate;
class CrcString;
class DataFileReadInterface;

// Fetches appearance templates by file name. Each kind binds the tag of its files' first
// form to a create function; templates are kept while someone holds them. A missing file
// gives a stand-in template that makes no appearance, so a non-empty name never yields an
// empty pointer.
class AppearanceTemplateList
{
public:
	// Makes the template of a file from a reader positioned at its first form.
	typedef std::shared_ptr<AppearanceTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static void install();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);

	static std::shared_ptr<AppearanceTemplate const> fetch(CrcString const & fileName);

private:
	static void remove();
};

#endif
