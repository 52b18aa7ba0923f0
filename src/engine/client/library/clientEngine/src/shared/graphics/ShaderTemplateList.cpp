/*
 * Wraps one data-file resource list of shader templates that has a default file. It also keeps
 * four built-in shaders, which the initialize chain fetches from their files and remove releases
 * before the list is deleted. install registers both chain entries and then creates the list.
 * fetchShader and fetchModifiableShader fetch a template and ask it for a shader, and return an
 * empty pointer when no template comes back.
 */
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/graphics/VertexBufferFormat.h"
#include "shared/resource/DataFileResourceList.h"

namespace ShaderTemplateListNamespace
{
	char const * const cms_shaderTemplateListName = "ShaderTemplateList";

	// A plain pointer: only the exit chain ends the list.
	DataFileResourceList<ShaderTemplate> * ms_shaderTemplateList = nullptr;

	// A built-in shader's file name and its shader, which stays empty until initialize runs.
	struct BuiltInShader
	{
		char const * fileName;
		std::shared_ptr<Shader> shader;
	};

	// Made in this order by the initialize chain.
	BuiltInShader ms_builtInShaders[] = {
		{"shader/e_2d_color.sht", {}},
		{"shader/e_3d_color.sht", {}},
		{"shader/e_3d_color_z.sht", {}},
		{"shader/geometry_hotspot.sht", {}},
	};

	// Static formats returned by reference, so they live for the whole program.
	VertexBufferFormat const cms_builtInPositionWColorFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_positionW | VertexBufferFormat::VBF_color0);
	VertexBufferFormat const cms_builtInPositionColorFormat(VertexBufferFormat::VBF_position | VertexBufferFormat::VBF_color0);

	DataFileResourceList<ShaderTemplate> & getShaderTemplateList()
	{
		FATAL(!ms_shaderTemplateList, ("not installed"));
		return *ms_shaderTemplateList;
	}
}

using namespace ShaderTemplateListNamespace;

char const * const ShaderTemplateList::cms_defaultFileName = "shader/defaultshader.sht";

void ShaderTemplateList::install()
{
	FATAL(ms_shaderTemplateList, ("ShaderTemplateList::install: already installed"));
	// The chain entries are registered before the list exists. The list is created within this
	// same call.
	InitializeChain::add(&ShaderTemplateList::initialize, cms_shaderTemplateListName);
	ExitChain::add(&ShaderTemplateList::remove, cms_shaderTemplateListName);
	// Unlike the stage lists, this list gets a default file name.
	ms_shaderTemplateList = new DataFileResourceList<ShaderTemplate>(cms_shaderTemplateListName, CrcString(cms_defaultFileName), true);
}

// Entries that already hold a shader are skipped, so a second run fetches nothing again.
void ShaderTemplateList::initialize()
{
	for (BuiltInShader & builtIn : ms_builtInShaders)
		if (!builtIn.shader)
			builtIn.shader = fetchShader(CrcString(builtIn.fileName));
}

// The built-in shaders hold templates of the list, so they go first.
void ShaderTemplateList::remove()
{
	// The shaders are released before the list is deleted, as the comment above says.
	for (BuiltInShader & builtIn : ms_builtInShaders)
		builtIn.shader.reset();
	delete ms_shaderTemplateList;
	ms_shaderTemplateList = nullptr;
}

bool ShaderTemplateList::isInstalled()
{
	return ms_shaderTemplateList != nullptr;
}

void ShaderTemplateList::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	getShaderTemplateList().assignBinding(tag, createFunction);
}

void ShaderTemplateList::removeBinding(Tag const tag)
{
	getShaderTemplateList().removeBinding(tag);
}

std::shared_ptr<ShaderTemplate const> ShaderTemplateList::fetch(CrcString const & fileName)
{
	return getShaderTemplateList().fetch(fileName);
}

std::shared_ptr<Shader> ShaderTemplateList::fetchShader(CrcString const & fileName)
{
	std::shared_ptr<ShaderTemplate const> const shaderTemplate = fetch(fileName);
	// An empty template gives an empty shader rather than a call through a null pointer.
	return shaderTemplate ? shaderTemplate->createShader() : std::shared_ptr<Shader>();
}

std::shared_ptr<Shader> ShaderTemplateList::fetchModifiableShader(CrcString const & fileName)
{
	std::shared_ptr<ShaderTemplate const> const shaderTemplate = fetch(fileName);
	return shaderTemplate ? shaderTemplate->createModifiableShader() : std::shared_ptr<Shader>();
}

std::shared_ptr<Shader> const & ShaderTemplateList::get2dColorShader()
{
	// The indices follow the order of ms_builtInShaders: 0 is the 2d colour shader, 1 the 3d
	// colour shader, 2 the 3d colour z shader and 3 the geometry hotspot shader.
	return ms_builtInShaders[0].shader;
}

std::shared_ptr<Shader> const & ShaderTemplateList::get3dColorShader()
{
	return ms_builtInShaders[1].shader;
}

std::shared_ptr<Shader> const & ShaderTemplateList::get3dColorZShader()
{
	return ms_builtInShaders[2].shader;
}

std::shared_ptr<Shader> const & ShaderTemplateList::getGeometryHotspotShader()
{
	return ms_builtInShaders[3].shader;
}

VertexBufferFormat const & ShaderTemplateList::getPositionWColorFormat()
{
	return cms_builtInPositionWColorFormat;
}

VertexBufferFormat const & ShaderTemplateList::getPositionColorFormat()
{
	return cms_builtInPositionColorFormat;
}
