/*
 * Keeps the one process-wide list of image atlases, with imageatlas/default.iat as the fallback,
 * and an optional record of every requested name. install creates the list, and remove deletes it
 * and also stops and clears the record, so fetch is fatal outside that span.
 */
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/resource/FileResourceList.h"

namespace ImageAtlasListNamespace
{
	CrcString const cms_atlasDefaultFileName("imageatlas/default.iat");

	// A plain pointer: see FileResourceList.
	FileResourceList<ImageAtlas> * ms_atlasList = nullptr;
	bool ms_trackFetchedFileNames = false;
	ImageAtlasList::FileNames ms_fetchedAtlasFileNames;
}

using namespace ImageAtlasListNamespace;

void ImageAtlasList::install()
{
	FATAL(ms_atlasList, ("ImageAtlasList::install: already installed"));
	ms_atlasList = new FileResourceList<ImageAtlas>("ImageAtlasList", cms_atlasDefaultFileName, false);
	ExitChain::add(remove, "ImageAtlasList");
}

void ImageAtlasList::remove()
{
	delete ms_atlasList;
	ms_atlasList = nullptr;
	ms_trackFetchedFileNames = false;
	ms_fetchedAtlasFileNames.clear();
}

std::shared_ptr<ImageAtlas const> ImageAtlasList::fetch(CrcString const & fileName)
{
	FATAL(!ms_atlasList, ("ImageAtlasList::fetch: not installed"));
	// The requested name is noted before the lookup, so a missing file that falls back to the
	// default is still recorded under its own name.
	if (ms_trackFetchedFileNames)
		ms_fetchedAtlasFileNames.insert(fileName);
	return ms_atlasList->fetch(fileName);
}

CrcString const & ImageAtlasList::getDefaultFileName()
{
	return cms_atlasDefaultFileName;
}

void ImageAtlasList::fetchedFileNamesTrackingBegin()
{
	WARNING(ms_trackFetchedFileNames, ("fetchedFileNamesTrackingBegin called while ms_trackFetchedFileNames is true"));
	ms_fetchedAtlasFileNames.clear();
	ms_trackFetchedFileNames = true;
}

void ImageAtlasList::fetchedFileNamesTrackingEnd()
{
	WARNING(!ms_trackFetchedFileNames, ("fetchedFileNamesTrackingEnd called while ms_trackFetchedFileNames is false"));
	// The record is cleared on ending as well, so getFetchedFileNames must be read before this
	// call.
	ms_fetchedAtlasFileNames.clear();
	ms_trackFetchedFileNames = false;
}

ImageAtlasList::FileNames const & ImageAtlasList::getFetchedFileNames()
{
	return ms_fetchedAtlasFileNames;
}
