/*
 * Adds DirectDraw Surface textures to the texture template list: install registers a factory for
 * the "dds" extension with a default file, and the exit chain removes it again. Each template made
 * by the factory reads its whole file when it is built, and again on each reload, and hands the
 * bytes to the static texture code.
 */
#include "shared/graphics/DdsTextureTemplate.h"

#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/File.h"

CrcString const & DdsTextureTemplate::getDefaultFileName()
{
	// Allocated once and never deleted, so the returned reference stays valid for as long as the
	// program runs.
	static CrcString const * const name = new CrcString("texture/defaulttexture.dds");
	return *name;
}

void DdsTextureTemplate::install()
{
	TextureTemplateList::registerExtension("dds", create, getDefaultFileName());
	ExitChain::add(remove, "DdsTextureTemplate");
}

void DdsTextureTemplate::remove()
{
	TextureTemplateList::unregisterExtension("dds");
}

std::shared_ptr<TextureTemplate> DdsTextureTemplate::create(CrcString const & fileName)
{
	return std::make_shared<DdsTextureTemplate>(fileName);
}

DdsTextureTemplate::DdsTextureTemplate(CrcString const & fileName) :
	StaticTextureTemplate(fileName)
{
	// Qualified, so the call is plainly non-virtual here in the constructor.
	DdsTextureTemplate::reload();
}

void DdsTextureTemplate::reload()
{
	std::shared_ptr<File> const file = openFile(true);
	// A file that fails to open returns early and keeps whatever texture data the template already
	// holds.
	if (!file)
		return;
	FileContents const contents = file->readEntireFileAndClose();
	// Kept on purpose: an empty texture file ends the program, as it always has.
	FATAL(contents.length == 0, ("%s is 0 bytes", getName().getString()));
	createTextureData(contents);
}
