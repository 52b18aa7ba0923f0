/*
 * Sets up the abstract texture template as a file resource named by its file; destruction adds
 * nothing.
 */
#include "shared/graphics/TextureTemplate.h"

TextureTemplate::TextureTemplate(CrcString const & fileName) :
	FileResource(fileName)
{
}

TextureTemplate::~TextureTemplate() = default;
