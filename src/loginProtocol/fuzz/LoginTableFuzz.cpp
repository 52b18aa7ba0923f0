// Reads any bytes as one of the login protocol's tables, as the InitializeChain loads them:
// the first byte chooses the table (account rewards, account flags, games, first events),
// the rest is its file. Every table is loaded and asked for what it holds; then the good
// file goes back. Malformed input may raise the readers' exceptions or fatal reports (a
// table that must exist and does not parse is one), never touch memory it should not.
#include "shared/AccountRewardTable.h"
#include "shared/AuthAccountFlagTable.h"
#include "shared/GameTable.h"
#include "shared/SetupLoginProtocol.h"
#include "shared/UserAuthFirstEventTable.h"
#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace LoginTableFuzzNamespace
{
	// Each table's file and the good contents it goes back to after every input.
	struct TableFile
	{
		char const * fileName;
		std::string contents;
	};

	std::vector<TableFile> makeTableFiles()
	{
		DataFileBuilder rewards;
		rewards.form("ARTB").form("0002").chunk("RWRD").str("reward").str("quillmarch").str("flag").str("game").i32(50).str("object/item.obt").end().end().end();
		DataFileBuilder flags;
		flags.form("AAFT").form("0000").chunk("EDTR").str("zeta").str("alpha").end().chunk("SERV");
		for (char const * flag : {"service_a", "service_b", "service_c", "service_d", "service_e"})
			flags.str(flag);
		flags.end().end().end();
		DataFileBuilder games;
		games.form("GMTB").form("0000").chunk("DATA").str("00112233-4455-6677-8899-aabbccddeeff").str("quillmarch").end().end().end();
		DataFileBuilder events;
		events.form("UAFE").form("0000").chunk("DATA").str("first").i8(1).end().end().end();
		return {
			{"system/account_reward_table.xml", rewards.toXml()},
			{"system/auth_account_flag_table.xml", flags.toXml()},
			{"system/game_table.xml", games.toIff()},
			{"system/userauthfirstevent_table.xml", events.toIff()},
		};
	}

	std::vector<TableFile> const & getTableFiles()
	{
		static std::vector<TableFile> const s_files = makeTableFiles();
		return s_files;
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		for (TableFile const & table : getTableFiles())
			kit.writeFile(table.fileName, table.contents);
		SetupLoginProtocol::install(SetupLoginProtocol::Data());
		return kit;
	}

	void askTables()
	{
		for (CrcString const & rewardId : AccountRewardTable::getRewardIds())
		{
			static_cast<void>(AccountRewardTable::findReward(rewardId));
			static_cast<void>(AccountRewardTable::getPlatinumGrantAmount(rewardId.getCrc()));
		}
		std::vector<CrcString> flags;
		AuthAccountFlagTable::getAllFlags(flags);
		static_cast<void>(AuthAccountFlagTable::getFirstServiceFlagId());
		static_cast<void>(AuthAccountFlagTable::getSecondServiceFlagId());
		static_cast<void>(GameTable::getGames().size());
		static_cast<void>(UserAuthFirstEventTable::getEvents().size());
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace LoginTableFuzzNamespace;
	static TestDataKit & s_kit = install();
	if (size < 1 || size > 1024 * 1024)
		return 0;
	TableFile const & table = getTableFiles()[data[0] % getTableFiles().size()];
	s_kit.writeFile(table.fileName, std::string(reinterpret_cast<char const *>(data) + 1, size - 1));

	try
	{
		InitializeChain::run();
		askTables();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	s_kit.writeFile(table.fileName, table.contents);
	return 0;
}
