/*
 * Builds IFF bytes of a "PREF" form with an empty chunk "0000", opens them as an in-memory reader
 * and returns that reader already entered into "PREF".
 */
#include "testSupport/EmptyUiStateSet.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilder.h"

#include <string>

std::shared_ptr<DataFileReadInterface> openEmptyUiStateSet()
{
	DataFileBuilder empty;
	empty.form("PREF").chunk("0000").end().end();
	std::string const bytes = empty.toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/nostates.iff", bytes.data(), static_cast<int32>(bytes.size()));
	// Entering "PREF" here leaves the reader at chunk "0000" for the caller.
	reader->enterForm(makeTag("PREF"));
	return reader;
}
