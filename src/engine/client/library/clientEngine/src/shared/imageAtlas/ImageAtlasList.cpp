#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/resource/FileResourceList.h"

namespace ImageAtlasListNamespace
{
	CrcString const cms_defaultFileName("imageatlas/default.iat");

	// A plain pointer: see FileResourceList.
	FileResourceList<ImageAtlas> * ms_list = nullptr;
	bool ms_trackFetchedFileNames = false;
	ImageAtlasList::FileNames ms_fetchedFileNames;
}

using namespace ImageAtlasListNamespace;

void ImageAtlasList::install()
{
	FATAL(ms_list, ("ImageAtlasList::install: already installed"));
	ms_list = new FileResourceList<ImageAtlas>("ImageAtlasList", cms_defaultFileName, false);
	ExitChain::add(remove, "ImageAtlasList");
}

void ImageAtlasList::remove()
{
	delete ms_list;
	ms_list = nullptr;
	ms_trackFetchedFileNames = false;
	ms_fetchedFileNames.clear();
}

std::shared_ptr<ImageAtlas const> ImageAtlasList::fetch(CrcString const & fileName)
{
	FATAL(!ms_list, ("ImageAtlasList::fetch: not installed"));
	if (ms_trackFetchedFileNames)
		ms_fetchedFileNames.insert(fileName);
	return ms_list->fetch(fileName);
}

CrcString const & ImageAtlasList::getDefaultFileName()
{
	return cms_defaultFileName;
}

void ImageAtlasList::fetchedFileNamesTrackingBegin()
{
	WARNING(ms_trackFetchedFileNames, ("fetchedFileNamesTrackingBegin called while ms_trackFetchedFileNames is true"));
	ms_fetchedFileNames.clear();
	ms_trackFetchedFileNames = true;
}

void ImageAtlasList::fetchedFileNamesTrackingEnd()
{
	WARNING(!ms_trackFetchedFileNames, ("fetchedFileNamesTrackingEnd called while ms_trackFetchedFileNames is false"));
	ms_fetchedFileNames.clear();
	ms_trackFetchedFileNames = false;
}

ImageAtlasList::FileNames const & ImageAtlasList::getFetchedFileNames()
{
	return ms_fetchedFileNames;
}
