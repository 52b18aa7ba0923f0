// Reads any bytes as one of the quest forms, then validates what was read. The first byte
// chooses the form (modulo 8): 0 the quest tag table, 1 the quest status table, 2 the quest
// status category table (each through the ProjectInitializeChain), 3 a quest template, 4 a
// quest giver ("QPRP"), 5 a quester ("QSTP"), 6 quest tags on death ("QTDP"), 7 quest tags on
// spawn ("QTSP"); the rest is its content. Malformed input may raise the readers' exceptions
// or fatal reports, never touch memory it should not; a table whose file raises keeps the rows
// of the last good input.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/quest/QuestStatusCategoryTable.h"
#include "shared/quest/QuestStatusTable.h"
#include "shared/quest/QuestTagEmitOnDeathPropertyTemplate.h"
#include "shared/quest/QuestTagEmitOnSpawnPropertyTemplate.h"
#include "shared/quest/QuestTagTable.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"
#include "shared/quest/QuesterPropertyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace QuestFormsFuzzNamespace
{
	// File names of the three quest tables and, at the same index, the chain entry that reads each
	// one; the index is the form value 0 to 2.
	char const * const cs_tableNames[] = {QuestTagTable::cms_fileName, QuestStatusTable::cms_fileName, QuestStatusCategoryTable::cms_fileName};
	char const * const cs_tableEntries[] = {"QuestTagTable", "QuestStatusTable", "QuestStatusCategoryTable"};

	// Flattens rows into one text so two table states can be compared: each row gives its name and
	// ":", then each listed name followed by ",", then "|". For example, row "a" with names "b"
	// and "c" gives "a:b,c,|".
	std::string describeRows(std::vector<QuestStatusTable::Row> const & rows)
	{
		std::string text;
		for (QuestStatusTable::Row const & row : rows)
		{
			text += row.name.getStdString() + ":";
			for (CrcString const & name : row.names)
				text += name.getStdString() + ",";
			text += "|";
		}
		return text;
	}

	// Table 0 gives the tag list joined by "|", table 1 the status rows, and any other value the
	// category rows.
	std::string describeTable(int const table)
	{
		if (table == 0)
		{
			std::string text;
			for (CrcString const & tag : QuestTagTable::getQuestTags())
				text += tag.getStdString() + "|";
			return text;
		}
		return describeRows(table == 1 ? QuestStatusTable::getRows() : QuestStatusCategoryTable::getRows());
	}

	// For each table, holds the text from install or from the last input whose read did not raise;
	// table must be 0 to 2.
	std::string & getLastGood(int const table)
	{
		static std::string s_texts[3];
		return s_texts[table];
	}

	// Returns the chain position of the named entry, or aborts if the name is absent, so that a
	// wrong entry is never run.
	int findEntry(char const * const name)
	{
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		for (size_t index = 0; index < names.size(); ++index)
			if (names[index] == name)
				return static_cast<int>(index);
		abort();
	}

	// The template that each property form validates against; install fills it.
	std::shared_ptr<ObjectTemplate const> & getObjectTemplate()
	{
		static std::shared_ptr<ObjectTemplate const> s_objectTemplate;
		return s_objectTemplate;
	}

	// Installs the tables and lists before running every chain entry, so each entry reads the
	// starter files; the last-good texts then record that starting state.
	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		AccountFlagTable::install();
		CharacterFlagTable::install();
		DungeonCategoryTable::install();
		QuestStatusCategoryTable::install();
		QuestStatusTable::install();
		QuestTagTable::install();
		QuestTemplateList::install();
		for (int entry = 0; entry < ProjectInitializeChain::getNumberOfEntries(); ++entry)
			ProjectInitializeChain::runEntry(entry);
		// Must come after the entries have run, so the recorded texts reflect the loaded tables.
		for (int table = 0; table < 3; ++table)
			getLastGood(table) = describeTable(table);
		getObjectTemplate() = ObjectTemplateList::fetch(CrcString("object/defaultobject.obt"));
		return true;
	}

	// T must be constructible from a name and a reader and must offer validateForObjectTemplate;
	// when the bytes do not open as a data file, nothing is read.
	template <typename T>
	void readAndValidate(char const * const name, std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
		if (!reader)
			return;
		// Construction may throw; the caller catches it.
		T const read(CrcString(name), *reader);
		read.validateForObjectTemplate(*getObjectTemplate());
	}

	void readForm(int const form, std::string const & bytes)
	{
		TestDataKit & kit = FuzzDataKit::get();
		switch (form)
		{
		case 3:
		{
			// A quest template is loaded by name, so the bytes are written to that file first.
			kit.writeFile("quest/fuzz.qst", bytes);
			QuestTemplate const quest(CrcString("quest/fuzz.qst"));
			quest.validate();
			break;
		}
		case 4:
			readAndValidate<QuestProviderPropertyTemplate>("property/fuzz.qpr", bytes);
			break;
		case 5:
			readAndValidate<QuesterPropertyTemplate>("property/fuzz.qsp", bytes);
			break;
		case 6:
			readAndValidate<QuestTagEmitOnDeathPropertyTemplate>("property/fuzz.dqt", bytes);
			break;
		// Form 7; readForm is only called for forms 3 to 7.
		default:
			readAndValidate<QuestTagEmitOnSpawnPropertyTemplate>("property/fuzz.qts", bytes);
			break;
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace QuestFormsFuzzNamespace;
	// As a function-local static, install runs only on the first call.
	static bool const installed = install();
	static_cast<void>(installed);
	// An empty input has no form byte; inputs over 4 MiB are skipped.
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	// For example, a first byte of 10 gives form 2, the category table.
	int const form = data[0] % 8;
	std::string const bytes(reinterpret_cast<char const *>(data + 1), size - 1);
	bool raised = false;
	try
	{
		// The look-ups after the reload exercise the freshly read tables, and they may raise as
		// well.
		if (form < 3)
		{
			FuzzDataKit::get().writeFile(cs_tableNames[form], bytes);
			ProjectInitializeChain::runEntry(findEntry(cs_tableEntries[form]));
			QuestTagTable::verify(CrcString("goblin"), CrcString("fuzz"));
			static_cast<void>(QuestStatusTable::findRow(CrcString("tutorial")));
		}
		else
			readForm(form, bytes);
	}
	catch (NonFatalException const &)
	{
		raised = true;
	}
	catch (FatalReport const &)
	{
		raised = true;
	}

	if (form < 3)
	{
		std::string const text = describeTable(form);
		// An input whose read raised must leave the table as the last good input left it.
		if (raised && text != getLastGood(form))
		{
			fprintf(stderr, "a quest table changed though its file was not read whole:\n  before: %s\n  after:  %s\n", getLastGood(form).c_str(), text.c_str());
			abort();
		}
		// A read that did not raise becomes the new baseline.
		if (!raised)
			getLastGood(form) = text;
	}
	return 0;
}
