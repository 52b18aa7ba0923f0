#include "shared/graphics/PvrTextureTemplate.h"

#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/file/File.h"

CrcString const & PvrTextureTemplate::getDefaultFileName()
{
	static CrcString const * const name = new CrcString("texture/defaulttexture.pvr");
	return *name;
}

void PvrTextureTemplate::install()
{
	TextureTemplateList::registerExtension("pvr", create, getDefaultFileName());
	ExitChain::add(remove, "PvrTextureTemplate");
}

void PvrTextureTemplate::remove()
{
	TextureTemplateList::unregisterExtension("pvr");
}

std::shared_ptr<TextureTemplate> PvrTextureTemplate::create(CrcString const & fileName)
{
	return std::make_shared<PvrTextureTemplate>(fileName);
}

PvrTextureTemplate::PvrTextureTemplate(CrcString const & fileName) :
	StaticTextureTemplate(fileName)
{
	PvrTextureTemplate::reload();
}

// A template made from the default file carries the missing file's name, so a reload tries
// the file it was read from too, where opening the name alone would end the program.
void PvrTextureTemplate::reload()
{
	std::shared_ptr<File> const file = openFile(false);
	createTextureData(file->readEntireFileAndClose());
}
