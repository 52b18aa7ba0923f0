#ifndef INCLUDED_GameTableTestKit_H
#define INCLUDED_GameTableTestKit_H

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the tests of the game's name tables share: the engine over a kit with nothing on
// either initialize chain but the table under test, the table's file written by hand, and a
// count of the table's "FileResourceChangedEvent".
namespace GameTableTestKit
{
	// The three encodings a table's file may come in.
	enum class Encoding
	{
		Iff, Iff2, Xml
	};

	inline std::string encode(DataFileBuilder const & tree, Encoding const encoding)
	{
		switch (encoding)
		{
		case Encoding::Iff: return tree.toIff();
		case Encoding::Iff2: return tree.toIff2();
		default: return tree.toXml();
		}
	}

	// A table's form holding a version chunk of names, one string after another.
	inline DataFileBuilder makeNames(char const * const form, std::vector<std::string> const & names, std::string const & version = "0000")
	{
		DataFileBuilder tree;
		tree.form(form).chunk(version);
		for (std::string const & name : names)
			tree.str(name);
		tree.end().end();
		return tree;
	}

	inline std::vector<std::string> texts(std::vector<CrcString> const & names)
	{
		std::vector<std::string> result;
		for (CrcString const & name : names)
			result.push_back(name.getStdString());
		return result;
	}

	// Counts the changes fired on one table's context while it lives.
	class ChangeCounter
	{
	public:
		explicit ChangeCounter(LocalEventContext * const context) :
			m_context(context)
		{
			if (m_context)
				FileResource::getChangedEvent().subscribe(*m_context, this, &ChangeCounter::onChanged);
		}

		~ChangeCounter()
		{
			if (m_context)
				FileResource::getChangedEvent().unsubscribe(*m_context, this, &ChangeCounter::onChanged);
		}

		ChangeCounter(ChangeCounter const &) = delete;
		ChangeCounter & operator=(ChangeCounter const &) = delete;

		int changes = 0;

	private:
		void onChanged() { ++changes; }

		LocalEventContext * m_context;
	};

	// Install is the table's own install; the file is the table's file. The chain the table
	// is on is the one of onProjectChain.
	template <void (*Install)(), bool OnProjectChain>
	class GameTableTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			m_kit.installEngine();
			InitializeChain::clear();
			ProjectInitializeChain::install();
			Install();
		}

		void TearDown() override
		{
			ExitChain::run();
			InitializeChain::clear();
		}

		// Runs the chain the table is on, once.
		static void runChain()
		{
			if (OnProjectChain)
				ProjectInitializeChain::runEntry(0);
			else
				InitializeChain::run();
		}

		void write(char const * const fileName, DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
		{
			m_kit.writeFile(fileName, encode(tree, encoding));
		}

		void load(char const * const fileName, DataFileBuilder const & tree, Encoding const encoding = Encoding::Iff)
		{
			write(fileName, tree, encoding);
			runChain();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
