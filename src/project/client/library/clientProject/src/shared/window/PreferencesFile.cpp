/*
 * Saves the shared GameWindowState to a tagged data file and loads it back. write always emits the
 * newest version, one block after another. read finds the version tag and hands it to
 * readVersion0000 or readLaterVersion, whose helpers take each block in file order. That order
 * matters because the reader only moves forward and optional blocks are found only where expected.
 * ReadResult returns a password left by older files, plus a saveNeeded flag set when something was
 * read in an older form and the file should be written again.
 */
#include "shared/window/PreferencesFile.h"

#include "shared/window/GameWindow.h"
#include "shared/window/GameWindowState.h"
#include "shared/window/PreferenceScrambling.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Mapping.h"
#include "shared/data/Tag.h"

// The blocks of each version, in file order ("[...]" may be missing; skipped blocks are
// entered and left unread):
//
//   "0000": "HIGH" (skipped), "OPTN" (six booleans: sound, music, -, "highQuality", -,
//           "virtualJoystickEnabled"), "NAME" (skipped), ["SRVR"], ["ACCT"] name, ["CHAT"],
//           ["MMAP"] zoom and opacity, ["VJOY"] scale, ["AUTO"], ["TARG"], ["ORIE"], ["AALS"]
//           one boolean each, ["TUTO"], ["ADS "], ["EULA"], ["NEWS"], [form "CLST"], ["BOPT"],
//           ["CLUS"], [form "ACCC"], [form "STAT"], ["SOPT"] with a plain password.
//   "0001": ["ACCT"] name, ["CHAT"], ["QACC"], ["TUTO"], ["ADS "], ["NEWS"], ["EULA"],
//           [form "CLST"], [form "ALST"], ["BOPT"] and the movement rule, ["FOPT"], ["IOPT"],
//           ["SOPT"] with a plain password, [form "ACCC"], [form "STAT"]; then the sound, the
//           music and the frame sleep time are applied.
//   "0002": "ACCT" may hold a second name that replaces the first; the password scrambled.
//   "0003": no form "ALST"; [form "DEAL"] after "STAT".
//   "0004": then [form "GNOT"]: the accounts' disabled notifications.
//   "0005": [form "AOPS"], the accounts' mappings, in place of "GNOT".
//   "0006": "ACCT" begins with the install id's key and masked value.
//   "0007": then [form "CPFS"], the characters' mappings. The one written.
namespace PreferencesFileNamespace
{
	Tag const cms_preferencesTag = makeTag("PREF");
	Tag const cms_writtenVersion = makeTag("0007");
	// The index of a tag here is the version number the readers compare against, so the order must
	// stay as it is.
	Tag const cms_versions[] = {makeTag("0000"), makeTag("0001"), makeTag("0002"), makeTag("0003"), makeTag("0004"), makeTag("0005"), makeTag("0006"), makeTag("0007")};
	Tag const cms_stateVersion = makeTag("0000");

	char const * const cms_passwordKey = "password";
	char const * const cms_oldGuildNamesKey = "displayFullGuildNames";
	char const * const cms_notificationDisabledPrefix = "notificationDisabled_";

	// Every block reads into and writes from the one state object that GameWindowState::get
	// returns.
	GameWindowState & preferencesState()
	{
		return GameWindowState::get();
	}

	bool enterOptionalChunk(DataFileReadInterface & reader, Tag const tag)
	{
		// Its result is used as whether the block is there; when it is not, reading goes on with
		// the next helper.
		return reader.enterChunk(tag, true);
	}

	void skipOptionalChunk(DataFileReadInterface & reader, Tag const tag)
	{
		if (enterOptionalChunk(reader, tag))
			reader.exitChunkSkipping();
	}

	void skipOptionalForm(DataFileReadInterface & reader, Tag const tag)
	{
		if (reader.enterForm(tag, true))
			reader.exitFormSkipping();
	}

	// For blocks that every file of that version has; entering is not optional here.
	void skipChunk(DataFileReadInterface & reader, Tag const tag)
	{
		reader.enterChunk(tag);
		reader.exitChunkSkipping();
	}

	std::string readString(DataFileReadInterface & reader)
	{
		std::string text;
		reader.readString(text);
		return text;
	}

	// The entries overwrite the list from the first on; more than it holds are appended.
	void readTextList(DataFileReadInterface & reader, Tag const tag, std::vector<std::string> & list)
	{
		if (!enterOptionalChunk(reader, tag))
			return;
		// Example: a list of three and a chunk of two replaces the first two and keeps the third;
		// a chunk of five replaces three and appends two.
		for (size_t index = 0; !reader.isAtEndOfChunk(); ++index)
		{
			std::string text = readString(reader);
			if (index < list.size())
				list[index] = std::move(text);
			else
				list.push_back(std::move(text));
		}
		reader.exitChunk();
	}

	void readBooleanChunk(DataFileReadInterface & reader, Tag const tag, char const * const key)
	{
		if (!enterOptionalChunk(reader, tag))
			return;
		// operator[] creates the key when it is missing and otherwise replaces its value.
		preferencesState().booleans[CrcString(key)] = reader.readBool();
		reader.exitChunk();
	}

	void readNews(DataFileReadInterface & reader)
	{
		if (!enterOptionalChunk(reader, makeTag("NEWS")))
			return;
		preferencesState().savedNewsCrc = reader.readUint32();
		reader.exitChunk();
	}

	// "0000" and "0001" keep one name; from "0002" a second one replaces it; from "0006" the
	// install id comes first.
	void readAccount(DataFileReadInterface & reader, int const version)
	{
		if (!enterOptionalChunk(reader, makeTag("ACCT")))
			return;
		if (version >= 6)
		{
			// This is the pair written by maskInstallId; unmasking gives back the id whatever key
			// was drawn.
			int32 const key = reader.readInt32();
			int32 const masked = reader.readInt32();
			preferencesState().installId = PreferenceScrambling::unmaskInstallId(key, masked);
		}
		preferencesState().accountName = readString(reader);
		// Read only when the chunk holds more, so a one-name chunk of a later version still reads.
		if (version >= 2 && !reader.isAtEndOfChunk())
			preferencesState().accountName = readString(reader);
		reader.exitChunk();
	}

	template <typename Table, typename Read>
	void readTable(DataFileReadInterface & reader, Tag const tag, Table & table, Read const & readValue)
	{
		if (!enterOptionalChunk(reader, tag))
			return;
		while (!reader.isAtEndOfChunk())
		{
			CrcString label;
			reader.readString(label);
			// A label that repeats keeps the last value read; labels not in the file keep what the
			// table held.
			table[label] = readValue();
		}
		reader.exitChunk();
	}

	// The password never joins the texts: an older client's is handed back to the caller.
	void readTexts(DataFileReadInterface & reader, bool const scrambledPassword, PreferencesFile::ReadResult & result)
	{
		if (!enterOptionalChunk(reader, makeTag("SOPT")))
			return;
		CrcString const password(cms_passwordKey);
		while (!reader.isAtEndOfChunk())
		{
			CrcString label;
			reader.readString(label);
			std::string value = readString(reader);
			// Only version 2 on stores it scrambled. The flag tells the caller a password was
			// found, even when it is empty.
			if (label == password)
			{
				result.passwordFound = true;
				result.password = scrambledPassword ? PreferenceScrambling::unscramble(value) : value;
			}
			else
				preferencesState().texts[label] = std::move(value);
		}
		reader.exitChunk();
	}

	void readClusterCounts(DataFileReadInterface & reader)
	{
		if (!reader.enterForm(makeTag("ACCC"), true))
			return;
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("ACCT"));
			// Each ACCT chunk holds the account name, then cluster name and count pairs to its
			// end. operator[] creates the account's map, and a repeated cluster keeps the last
			// count.
			std::map<std::string, int32> & clusters = preferencesState().clusterCharacterCounts[readString(reader)];
			while (!reader.isAtEndOfChunk())
			{
				std::string const cluster = readString(reader);
				clusters[cluster] = reader.readInt32();
			}
			reader.exitChunk();
		}
		reader.exitForm();
	}

	void readStates(DataFileReadInterface & reader)
	{
		if (!reader.enterForm(makeTag("STAT"), true))
			return;
		// The registry ends the program on a version it does not know; from a file, reading stops.
		if (reader.getCurrentTag() != cms_stateVersion)
			DataFileError::throwFormatError("[%s] unknown version of the user interface's states, path=[%s]", reader.getFileName().getString(), reader.getCurrentPath().c_str());
		UiStateRegistry::load(reader);
		reader.exitForm();
	}

	void readDeals(DataFileReadInterface & reader)
	{
		if (!reader.enterForm(makeTag("DEAL"), true))
			return;
		// The deal form holds one required "0000" chunk of id and day pairs.
		reader.enterChunk(makeTag("0000"));
		while (!reader.isAtEndOfChunk())
		{
			UniqueId const dealId(readString(reader));
			// A day is one byte, 0 to 255. An entry whose id is not valid is still read, to move
			// past it, and is then dropped.
			int32 const day = reader.readUint8();
			if (dealId.isValid())
				preferencesState().dealDays[dealId] = day;
		}
		reader.exitChunk();
		reader.exitForm();
	}

	// Version "0004": per account, chunks of a notification name and whether it is disabled.
	void readDisabledNotifications(DataFileReadInterface & reader, PreferencesFile::ReadResult & result)
	{
		if (!reader.enterForm(makeTag("GNOT"), true))
			return;
		// Inside GNOT, the "0000" form is required. So, for each account, are an ACCT form and its
		// DATA chunk with the account id.
		reader.enterForm(makeTag("0000"));
		while (!reader.isAtEndOfForm())
		{
			reader.enterForm(makeTag("ACCT"));
			reader.enterChunk(makeTag("DATA"));
			UniqueId const accountId(readString(reader));
			reader.exitChunk();
			// Each DNOT chunk becomes a boolean of that account's mapping, stored under the prefix
			// plus the name; for example, the name "trade" becomes "notificationDisabled_trade".
			std::shared_ptr<Mapping> const mapping = GameWindow::getAccountMapping(accountId);
			while (reader.enterChunk(makeTag("DNOT"), true))
			{
				std::string const name = readString(reader);
				mapping->setBoolean(cms_notificationDisabledPrefix + name, reader.readBool());
				reader.exitChunk();
				// Kept in the form of today: the file is written again once reading ends.
				result.saveNeeded = true;
			}
			reader.exitForm();
		}
		// Closes the inner "0000" form, then the "GNOT" form.
		reader.exitForm();
		reader.exitForm();
	}

	// Forms of an id and a mapping; a repeated id keeps the first mapping.
	void readMappings(DataFileReadInterface & reader, Tag const listTag, Tag const entryTag, GameWindowState::Mappings & mappings)
	{
		if (!reader.enterForm(listTag, true))
			return;
		while (!reader.isAtEndOfForm())
		{
			// Each entry form holds a DATA chunk with the id string, followed by the mapping's own
			// data.
			reader.enterForm(entryTag);
			reader.enterChunk(makeTag("DATA"));
			UniqueId const id(readString(reader));
			reader.exitChunk();
			std::shared_ptr<Mapping> const mapping = std::make_shared<Mapping>();
			// The mapping is read even for an id already held, so the reader moves past it.
			mapping->read(reader);
			reader.exitForm();
			mappings.emplace(id, mapping);
		}
		reader.exitForm();
	}

	void applyMovementRule()
	{
		GameWindowState::Booleans & booleans = preferencesState().booleans;
		bool & tapToMove = booleans[CrcString("tapToMoveEnabled")];
		bool & joystick = booleans[CrcString("virtualJoystickEnabled")];
		// Missing keys are created as false, so when neither is set both turn on; after this, at
		// least one way to move is on.
		if (!tapToMove && !joystick)
			tapToMove = joystick = true;
	}

	void readVersion0000(DataFileReadInterface & reader, PreferencesFile::ReadResult & result)
	{
		skipChunk(reader, makeTag("HIGH"));
		// OPTN is required and holds six booleans in this order.
		reader.enterChunk(makeTag("OPTN"));
		bool const sound = reader.readBool();
		bool const music = reader.readBool();
		// The unused booleans are still read, to keep the reader at the right place.
		static_cast<void>(reader.readBool());
		bool const highQuality = reader.readBool();
		static_cast<void>(reader.readBool());
		bool const joystick = reader.readBool();
		reader.exitChunk();
		// Version 0 sets these through GameWindow's setters rather than the tables.
		GameWindow::setSoundEnabled(sound);
		GameWindow::setMusicEnabled(music);
		GameWindow::setHighQuality(highQuality);
		GameWindow::setVirtualJoystickEnabled(joystick);
		skipChunk(reader, makeTag("NAME"));

		skipOptionalChunk(reader, makeTag("SRVR"));
		readAccount(reader, 0);
		readTextList(reader, makeTag("CHAT"), preferencesState().quickChatTexts);
		if (enterOptionalChunk(reader, makeTag("MMAP")))
		{
			preferencesState().floats[CrcString("minimapZoom")] = reader.readFloat();
			preferencesState().floats[CrcString("minimapOpacity")] = reader.readFloat();
			reader.exitChunk();
		}
		if (enterOptionalChunk(reader, makeTag("VJOY")))
		{
			preferencesState().floats[CrcString("virtualJoystickScale")] = reader.readFloat();
			reader.exitChunk();
		}
		readBooleanChunk(reader, makeTag("AUTO"), "autoAttackEnabled");
		readBooleanChunk(reader, makeTag("TARG"), "targetLineEnabled");
		readBooleanChunk(reader, makeTag("ORIE"), "orientationLocked");
		readBooleanChunk(reader, makeTag("AALS"), "pixelDoubleEnabled");
		skipOptionalChunk(reader, makeTag("TUTO"));
		skipOptionalChunk(reader, makeTag("ADS "));
		skipOptionalChunk(reader, makeTag("EULA"));
		readNews(reader);
		skipOptionalForm(reader, makeTag("CLST"));
		// Read after the fixed chunks above, so a label here that names the same key overwrites
		// it.
		readTable(reader, makeTag("BOPT"), preferencesState().booleans, [&] { return reader.readBool(); });
		skipOptionalChunk(reader, makeTag("CLUS"));
		readClusterCounts(reader);
		readStates(reader);
		// Version 0 kept the password plain.
		readTexts(reader, false, result);
	}

	void readLaterVersion(DataFileReadInterface & reader, int const version, PreferencesFile::ReadResult & result)
	{
		// Versions 1 to 7 share this path; the version number picks the blocks that differ.
		readAccount(reader, version);
		readTextList(reader, makeTag("CHAT"), preferencesState().quickChatTexts);
		readTextList(reader, makeTag("QACC"), preferencesState().quickAccountNames);
		skipOptionalChunk(reader, makeTag("TUTO"));
		skipOptionalChunk(reader, makeTag("ADS "));
		readNews(reader);
		skipOptionalChunk(reader, makeTag("EULA"));
		skipOptionalForm(reader, makeTag("CLST"));
		// Only versions 1 and 2 have the ALST form.
		if (version <= 2)
			skipOptionalForm(reader, makeTag("ALST"));
		readTable(reader, makeTag("BOPT"), preferencesState().booleans, [&] { return reader.readBool(); });
		// Applied right after the booleans, so it sees the file's movement choices.
		applyMovementRule();
		readTable(reader, makeTag("FOPT"), preferencesState().floats, [&] { return reader.readFloat(); });
		readTable(reader, makeTag("IOPT"), preferencesState().integers, [&] { return reader.readInt32(); });
		readTexts(reader, version >= 2, result);
		readClusterCounts(reader);
		readStates(reader);
		if (version >= 3)
			readDeals(reader);
		// Only version 4 has GNOT; from version 5 on, its data lives in the account mappings.
		if (version == 4)
			readDisabledNotifications(reader, result);
		if (version >= 5)
			readMappings(reader, makeTag("AOPS"), makeTag("AOPT"), preferencesState().accountMappings);
		if (version >= 7)
			readMappings(reader, makeTag("CPFS"), makeTag("CPRF"), preferencesState().characterMappings);

		// Each setter gets its getter's value, so the loaded sound, music and frame sleep settings
		// take effect.
		GameWindow::setSoundEnabled(GameWindow::getSoundEnabled());
		GameWindow::setMusicEnabled(GameWindow::getMusicEnabled());
		ClientEngineMainLoop::setFrameSleepTime(GameWindow::getFrameSleepTime());
	}

	template <typename Table, typename Write>
	void writeTable(DataFileWriteInterface & writer, Tag const tag, Table const & table, Write const & writeValue)
	{
		writer.insertChunk(tag);
		for (auto const & entry : table)
		{
			// Each entry is a label string followed by the value writeValue writes, the pair
			// readTable reads back; the table's iteration order sets the file order, which reading
			// by label ignores.
			writer.writeString(entry.first, "label");
			writeValue(entry.second);
		}
		writer.exitChunk();
	}

	void writeMappings(DataFileWriteInterface & writer, Tag const listTag, Tag const entryTag, char const * const idName, GameWindowState::Mappings const & mappings)
	{
		writer.insertForm(listTag);
		for (auto const & entry : mappings)
		{
			writer.insertForm(entryTag);
			writer.insertChunk(makeTag("DATA"));
			writer.writeString(entry.first.getString(true), idName);
			writer.exitChunk();
			// The mapping writes its own data after the DATA chunk, where Mapping::read in
			// readMappings expects it.
			entry.second->write(writer);
			writer.exitForm();
		}
		writer.exitForm();
	}
}

using namespace PreferencesFileNamespace;

// ======================================================================

void PreferencesFile::write(DataFileWriteInterface & writer)
{
	GameWindowState const & current = preferencesState();
	// The outer PREF form comes first, then the version form "0007", which read matches to index
	// 7.
	writer.insertForm(cms_preferencesTag);
	writer.insertForm(cms_writtenVersion);

	// A fresh key is drawn from the clock on each write, so the stored pair differs from save to
	// save while unmasking gives the same id.
	PreferenceScrambling::MaskedInstallId const installId = PreferenceScrambling::maskInstallId(current.installId);
	writer.insertChunk(makeTag("ACCT"));
	writer.writeInt32(installId.key, nullptr);
	writer.writeInt32(installId.masked, nullptr);
	// Only one name is written, so readAccount finds the chunk at its end after the first name.
	writer.writeString(current.accountName, "accountName");
	writer.exitChunk();

	writer.insertChunk(makeTag("CHAT"));
	for (std::string const & text : current.quickChatTexts)
		writer.writeString(text, "quickChatText");
	writer.exitChunk();
	writer.insertChunk(makeTag("QACC"));
	for (std::string const & name : current.quickAccountNames)
		writer.writeString(name, "quickAccountName");
	writer.exitChunk();
	writer.insertChunk(makeTag("NEWS"));
	writer.writeUint32(current.savedNewsCrc, "savedNewsCrc");
	writer.exitChunk();

	writeTable(writer, makeTag("BOPT"), current.booleans, [&](bool const value) { writer.writeBool(value, "value"); });
	writeTable(writer, makeTag("FOPT"), current.floats, [&](float const value) { writer.writeFloat(value, "value"); });
	writeTable(writer, makeTag("IOPT"), current.integers, [&](int32 const value) { writer.writeInt32(value, "value"); });
	// A password read from a file goes to ReadResult rather than into texts, so this table does
	// not carry it.
	writeTable(writer, makeTag("SOPT"), current.texts, [&](std::string const & value) { writer.writeString(value, "value"); });

	writer.insertForm(makeTag("ACCC"));
	// Mirrors readClusterCounts: one ACCT chunk per account, with the name, then cluster and count
	// pairs.
	for (auto const & account : current.clusterCharacterCounts)
	{
		writer.insertChunk(makeTag("ACCT"));
		writer.writeString(account.first, "accountName");
		for (auto const & cluster : account.second)
		{
			writer.writeString(cluster.first, "cluster");
			writer.writeInt32(cluster.second, "numberOfCharacters");
		}
		writer.exitChunk();
	}
	writer.exitForm();

	writer.insertForm(makeTag("STAT"));
	UiStateRegistry::save(writer);
	writer.exitForm();

	writer.insertForm(makeTag("DEAL"));
	writer.insertChunk(makeTag("0000"));
	for (auto const & deal : current.dealDays)
	{
		writer.writeString(deal.first.getString(true), "id");
		writer.writeUint8(static_cast<uint8>(deal.second), "day");
	}
	writer.exitChunk();
	writer.exitForm();

	// Written in the order readLaterVersion reads them for version 7.
	writeMappings(writer, makeTag("AOPS"), makeTag("AOPT"), "accountId", current.accountMappings);
	writeMappings(writer, makeTag("CPFS"), makeTag("CPRF"), "characterId", current.characterMappings);

	// Closes the version form, then "PREF".
	writer.exitForm();
	writer.exitForm();
}

void PreferencesFile::read(DataFileReadInterface & reader, ReadResult & result)
{
	reader.enterForm(cms_preferencesTag);
	Tag const versionTag = reader.getCurrentTag();
	// The loop index is the version number. A tag that matches none enters nothing, so only the
	// key rename below applies.
	for (int version = 0; version < static_cast<int>(sizeof(cms_versions) / sizeof(cms_versions[0])); ++version)
	{
		if (versionTag != cms_versions[version])
			continue;
		reader.enterForm(versionTag);
		if (version == 0)
			readVersion0000(reader, result);
		else
			readLaterVersion(reader, version, result);
		reader.exitForm();
		break;
	}
	reader.exitForm();

	// An older name of a key moves to the one of today.
	GameWindowState::Booleans & booleans = preferencesState().booleans;
	// Runs after any version: the older key's value moves to "displayPlayerDescription", and
	// saveNeeded asks for the file to be written in today's form.
	auto const oldKey = booleans.find(CrcString(cms_oldGuildNamesKey));
	if (oldKey != booleans.end())
	{
		booleans[CrcString("displayPlayerDescription")] = oldKey->second;
		booleans.erase(oldKey);
		result.saveNeeded = true;
	}
}
