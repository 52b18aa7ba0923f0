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

	typedef std::map<std::string, std::shared_ptr<List>> Lists;

	// Made on first use and never destroyed: lists left installed at process exit must not
	// outlive the debug flags they unregister from.
	Lists & getLists()
	{
		static Lists * const lists = new Lists;
		return *lists;
	}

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
	getLists().clear();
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
	Lists & lists = getLists();
	if (lists.find(extension) != lists.end())
		return;
	lists.emplace(extension, std::make_shared<List>(extension, createFunction, defaultFileName, true));
}

void TextureTemplateList::unregisterExtension(char const * const extension)
{
	getLists().erase(extension);
}

std::shared_ptr<TextureTemplate const> TextureTemplateList::fetch(CrcString const & fileName)
{
	Lists const & lists = getLists();
	FATAL(lists.empty(), ("not installed"));
	auto const found = lists.find(getExtension(fileName.getStdString()));
	if (found == lists.end())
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
