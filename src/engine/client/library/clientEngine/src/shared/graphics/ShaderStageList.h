#ifndef INCLUDED_ShaderStageList_H
#define INCLUDED_ShaderStageList_H

#include "shared/data/Tag.h"

#include <memory>

class CrcString;
class DataFileReadInterface;
class PixelShader;
class VertexShader;

// PixelShaderList and VertexShaderList: the pixel and vertex shaders of shader passes,
// fetched by file name and cached, each kind made by the create function bound to the tag of
// its file's first form. The lists have no default file, so a missing shader file is fatal,
// and so is a file whose form no kind is bound to (a "PSFF" on a renderer that is not fixed
// function). Every operation is fatal "not installed" before install.
template <typename T>
class ShaderStageList
{
public:
	typedef std::shared_ptr<T> (*CreateFunction)(CrcString const & fileName, DataFileReadInterface & reader);

	// The exit chain removes the list under its name.
	static void install();
	static bool isInstalled();

	static void assignBinding(Tag tag, CreateFunction createFunction);
	static void removeBinding(Tag tag);

	static std::shared_ptr<T const> fetch(CrcString const & fileName);

private:
	static void remove();
};

typedef ShaderStageList<PixelShader> PixelShaderList;
typedef ShaderStageList<VertexShader> VertexShaderList;

extern template class ShaderStageList<PixelShader>;
extern template class ShaderStageList<VertexShader>;

#endif
