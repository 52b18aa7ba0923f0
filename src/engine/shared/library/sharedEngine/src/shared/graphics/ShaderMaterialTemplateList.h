#ifndef INCLUDED_ShaderMaterialTemplateList_H
#define INCLUDED_ShaderMaterialTemplateList_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <memory>

class DataFileReadInterface;
class ShaderMaterialTemplate;

// Fetches material templates by file name (cached; a missing file gives the default,
// "material/default.mat", with a warning) or from a form embedded in another file, such as
// a shader template. Kinds bind to the tag of their form ("MATL"); the list itself binds
// "NAME", a reference to a material file:
//
//   FORM "NAME" > CHUNK "DATA": the file name of the material to use
//
// A reference that leads back to a file whose reference is still being followed would never
// end: it is a format error naming the file. Every operation is fatal "not installed"
// before install.
class ShaderMaterialTemplateList
{
public:
	typedef std::shared_ptr<ShaderMaterialTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static char const * const cms_defaultFileName;

	// The default file must exist. The exit chain removes the list under its name.
	static void install();
	static bool isInstalled();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);

	static std::shared_ptr<ShaderMaterialTemplate const> fetch(CrcString const & fileName);
	// "MATL" makes a template of its own, uncached; "NAME" yields the named template.
	static std::shared_ptr<ShaderMaterialTemplate const> fetch(DataFileReadInterface & reader);

	// The create function bound to "NAME".
	static std::shared_ptr<ShaderMaterialTemplate> fetchReference(CrcString const & fileName, DataFileReadInterface & reader);

private:
	static void remove();
};

#endif
