// Reads any bytes the two ways outside text reaches the guild and news helpers. The first
// byte chooses: even, the rest is a roster member command label, cut at its last "_" into the
// command and the row; odd, the rest is a downloaded news table read over the shipped one,
// which must keep its entries unless the whole download read.
#include "shared/ui/GuildUiHelper.h"
#include "shared/ui/NewsUiHelper.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace GuildNewsFuzzNamespace
{
	char const * const cs_downloadName = "download/news.cit";

	TestDataKit & getKit()
	{
		static TestDataKit kit;
		return kit;
	}

	// The shipped game news: two rows.
	std::shared_ptr<CaptionedIconTable> install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		getKit().installEngine();
		CaptionedIconTableList::install();
		DataFileBuilder table;
		table.form("CITB").form("0001");
		table.chunk("DATA").str("a").str("").str("First").str("url|https://shipped.test").str("").end();
		table.chunk("DATA").str("b").str("").str("Second").str("").str("").end();
		table.end().end();
		getKit().writeFile(NewsUiHelper::cms_gameTableName, table.toIff());
		return CaptionedIconTableList::fetchModifiable(CrcString(NewsUiHelper::cms_gameTableName));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GuildNewsFuzzNamespace;
	static std::shared_ptr<CaptionedIconTable> const shipped = install();
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;
	std::string const rest(reinterpret_cast<char const *>(data + 1), size - 1);
	if (data[0] % 2 == 0)
	{
		GuildUiHelper::MemberCommand parsed;
		// The command is one piece between colons.
		if (GuildUiHelper::readMemberCommand(rest, parsed) && parsed.command.find(':') != std::string::npos)
			abort();
		return 0;
	}
	shipped->reload();
	getKit().writeFile(cs_downloadName, rest);
	bool const read = shipped->readFromFile(FileSystem::open(cs_downloadName));
	if (read != shipped->isDownloaded())
		abort();
	if (!read && (shipped->getNumberOfEntries() != 2 || shipped->getEntry(1).caption.getStdString() != "Second"))
		abort();
	for (int index = -1; index <= shipped->getNumberOfEntries(); ++index)
		static_cast<void>(NewsUiHelper::isAllowedDownloadedEvent(shipped->getEntry(index).event.getStdString()));
	return 0;
}
