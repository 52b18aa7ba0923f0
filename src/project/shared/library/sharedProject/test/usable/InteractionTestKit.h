#ifndef INCLUDED_InteractionTestKit_H
#define INCLUDED_InteractionTestKit_H

// What the tests of barks, conversations and usable objects share: the engine over a kit with
// a client-effect event table of "boom" and "spark", the client-effect event action kind
// registered ("PCEE", validated against that table), validators of icons and file
// references that report each call as a warning, the data files written by hand, and the seeds of the fuzz
// target over the interaction forms.

#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/IconValidator.h"
#include "shared/objectAction/ObjectAction.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/EventNameTableBuilder.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace InteractionTestKit
{
	// The byte that chooses each form in the fuzz target's input.
	enum FuzzForm
	{
		FF_bark = 0,
		FF_barkProperty = 1,
		FF_conversation = 2,
		FF_usable = 3,
		FF_conditionCategories = 4
	};

	// Writes seeds {name, file} of one form into QM_WRITE_INTERACTION_TEMPLATES_CORPUS, each
	// behind its choosing byte; skips the test when the variable is not set.
	inline void writeFuzzSeeds(FuzzForm const form, std::vector<std::pair<std::string, std::string>> const & files)
	{
		char const * const directory = getenv("QM_WRITE_INTERACTION_TEMPLATES_CORPUS");
		if (!directory)
			GTEST_SKIP() << "QM_WRITE_INTERACTION_TEMPLATES_CORPUS not set";
		std::vector<std::pair<std::string, std::string>> seeds;
		for (std::pair<std::string, std::string> const & file : files)
			seeds.emplace_back(file.first, std::string(1, static_cast<char>(form)) + file.second);
		std::string failedPath;
		EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
	}

	// The client-effect event action's form.
	inline DataFileBuilder & action(DataFileBuilder & tree, char const * const eventName)
	{
		return tree.form("PCEE").chunk("0000").str(eventName, "cef").end().end();
	}

	// The event names of a list of client-effect event actions, in order.
	inline std::vector<std::string> actionEvents(ObjectAction::List const & actions)
	{
		std::vector<std::string> events;
		for (std::shared_ptr<ObjectAction const> const & entry : actions)
		{
			PlayClientEffectEventObjectAction const * const played = dynamic_cast<PlayClientEffectEventObjectAction const *>(entry.get());
			events.push_back(played ? played->getEventName().getStdString() : "?");
		}
		return events;
	}

	// An object template whose property forms the function adds to the form "PROP".
	template <typename AddProperties>
	std::string objectTemplateFile(AddProperties const & addProperties)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		addProperties(tree);
		tree.end().end().end();
		return tree.toIff();
	}

	inline std::vector<std::string> texts(std::vector<CrcString> const & names)
	{
		std::vector<std::string> result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString());
		return result;
	}

	// Each call is a warning "icon(atlas,id,by)" or "file(name,by)", so that a test sees it in
	// its place among the warnings of a validation.
	class WarningIconValidator : public IconValidator::Implementation
	{
	public:
		void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) override
		{
			WARNING(true, ("icon(%s,%s,%s)", imageSet.c_str(), iconId.c_str(), referencedBy.getString()));
		}
	};

	class WarningFileValidator : public FileResourceExistsValidator::Implementation
	{
	public:
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			WARNING(true, ("file(%s,%s)", fileName.getString(), referencedBy.getString()));
		}
	};

	class InteractionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			beforeEngine();
			m_kit.installEngine();
			m_kit.writeFile(ClientEffectEventTable::cms_fileName, makeEventNameTableFile("CEVT", "0000", {"boom", "spark"}).toIff());
			InitializeChain::run();
			ProjectInitializeChain::install();
			PlayClientEffectEventObjectAction::install();
			IconValidator::install(std::make_shared<WarningIconValidator>());
			FileResourceExistsValidator::install(std::make_shared<WarningFileValidator>());
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		// Files the engine's catalogue of names must know are written here.
		virtual void beforeEngine() {}

		static std::shared_ptr<DataFileReadInterface> open(char const * const name, std::string const & bytes)
		{
			return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
		}

		// The warnings' texts since the last look, and forgets them.
		std::vector<std::string> takeReports()
		{
			return m_errors.takeWarnings();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
