#include "shared/graphics/TextureTemplateList.h"

#include "shared/graphics/DdsTextureTemplate.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/Texture.h"
#include "shared/graphics/TextureTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"

#include <map>
#include <string>

namespace TextureTemplateListNamespace
{
	typedef FactoryFileResourceList<TextureTemplate> List;

	std::map<std::string, std::shared_ptr<List>> ms_lists;

	// The text after the last full stop, wherever it is (a directory's counts too); the whole
	// name when there is none.
	std::string getExtension(std::string const & fileName)
	{
		size_t const fullStop = fileName.rfind('.');
		return fullStop == std::string::npos ? fileName : fileName.substr(fullStop + 1);
	}
}

using namespace TextureTemplateListNamespace;

void TextureTemplateList::install()
{
	InitializeChain::add(initialize, "TextureTemplateList");
	ExitChain::add(remove, "TextureTemplateList");
}

void TextureTemplateList::remove()
{
	ms_lists.clear();
}

// The textures a pass samples under these tags when its shader supplies none.
void TextureTemplateList::initialize()
{
	std::shared_ptr<Texture> const black = fetchTexture(CrcString("texture/black.dds"));
	for (Tag const tag : {makeTag("DIFF"), makeTag("EMIS"), makeTag("MAIN")})
		Graphics::setDefaultTexture(tag, black);
}

void TextureTemplateList::registerExtension(char const * const extension, CreateFunction const createFunction, CrcString const & defaultFileName)
{
	// Checked before a list is made: a second list of the name would register its debug
	// flags twice.
	if (ms_lists.find(extension) != ms_lists.end())
		return;
	ms_lists.emplace(extension, std::make_shared<List>(extension, createFunction, defaultFileName, true));
}

void TextureTemplateList::unregisterExtension(char const * const extension)
{
	ms_lists.erase(extension);
}

std::shared_ptr<TextureTemplate const> TextureTemplateList::fetch(CrcString const & fileName)
{
	FATAL(ms_lists.empty(), ("not installed"));
	auto const found = ms_lists.find(getExtension(fileName.getStdString()));
	if (found == ms_lists.end())
		return std::shared_ptr<TextureTemplate const>();
	return found->second->fetch(fileName);
}

std::shared_ptr<Texture> TextureTemplateList::fetchTexture(CrcString const & fileName)
{
	std::shared_ptr<TextureTemplate const> const textureTemplate = fetch(fileName);
	return textureTemplate ? textureTemplate->createTexture() : std::shared_ptr<Texture>();
}

std::shared_ptr<Texture> TextureTemplateList::fetchDefaultTexture()
{
	return fetchTexture(DdsTextureTemplate::getDefaultFileName());
}
