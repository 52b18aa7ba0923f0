#ifndef INCLUDED_ShaderTemplateList_H
#define INCLUDED_ShaderTemplateList_H

#include "shared/data/Tag.h"

#include <memory>

class CrcString;
class DataFileReadInterface;
class Shader;
class ShaderTemplate;
class VertexBufferFormat;

// Fetches shader templates (".sht") by file name, cached weakly; a missing file gives the
// default, "shader/defaultshader.sht", with a warning. Kinds bind to the tag of their file's
// first form ("STAT"). The list also keeps the built-in shaders that the graphics utilities
// and the debug drawing use, made when the initialize chain runs and released first at exit,
// and the two vertex formats those draw with. Every operation on the list is fatal "not
// installed" before install.
//
//   std::shared_ptr<Shader> const shader = ShaderTemplateList::fetchShader(CrcString("shader/stone.sht"));
class ShaderTemplateList
{
public:
	typedef std::shared_ptr<ShaderTemplate> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	static char const * const cms_defaultFileName;

	// The default file must exist. The exit chain removes the list under its name.
	static void install();
	static bool isInstalled();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);

	static std::shared_ptr<ShaderTemplate const> fetch(CrcString const & fileName);
	static std::shared_ptr<Shader> fetchShader(CrcString const & fileName);
	static std::shared_ptr<Shader> fetchModifiableShader(CrcString const & fileName);

	// Empty until the initialize chain has run.
	static std::shared_ptr<Shader> const & get2dColorShader();
	static std::shared_ptr<Shader> const & get3dColorShader();
	static std::shared_ptr<Shader> const & get3dColorZShader();
	static std::shared_ptr<Shader> const & getGeometryHotspotShader();

	// Position, w and colour; position and colour. No texture coordinates.
	static VertexBufferFormat const & getPositionWColorFormat();
	static VertexBufferFormat const & getPositionColorFormat();

private:
	static void initialize();
	static void remove();
};

#endif
