#ifndef INCLUDED_UiTestKit_H
#define INCLUDED_UiTestKit_H

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/time/TimeSpan.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"
#include "shared/userInterface/UiParameterTable.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The label tables as the user-interface tests write them, and the engine installed over them.
namespace UiTestKit
{
	typedef std::vector<std::string> Texts;

	// The labels of a parameter table, by type, and its UI events.
	struct ParameterLabels
	{
		Texts booleans;
		Texts floats;
		Texts images;
		Texts integers;
		Texts intervals;
		Texts strings;
		Texts events;
	};

	// "0002" holds a chunk per type; "0001" has no interval chunk and calls the integer one "INTE".
	inline DataFileBuilder parameterTable(ParameterLabels const & labels, std::string const & version = "0002")
	{
		bool const first = version == "0001";
		struct Chunk
		{
			char const * tag;
			Texts const * labels;
		};
		std::vector<Chunk> chunks = {{"BOOL", &labels.booleans}, {"FLOA", &labels.floats}, {"IMAG", &labels.images}, {first ? "INTE" : "NTGR", &labels.integers}};
		if (!first)
			chunks.push_back({"NTVL", &labels.intervals});
		chunks.push_back({"STRI", &labels.strings});
		chunks.push_back({"EVEN", &labels.events});

		DataFileBuilder tree;
		tree.form("UIPT").form(version);
		for (Chunk const & chunk : chunks)
		{
			tree.chunk(chunk.tag);
			for (std::string const & label : *chunk.labels)
				tree.str(label);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	// Each domain is its name followed by its prefixes.
	inline DataFileBuilder domainTable(std::vector<Texts> const & domains)
	{
		DataFileBuilder tree;
		tree.form("UIDT").form("0000");
		for (Texts const & domain : domains)
		{
			tree.chunk("DATA");
			for (std::string const & text : domain)
				tree.str(text);
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	inline std::vector<std::string> texts(std::vector<CrcString> const & labels)
	{
		std::vector<std::string> result;
		for (CrcString const & label : labels)
			result.push_back(label.getString());
		return result;
	}

	// Answers labels from its maps and notes every label it is asked, after its name when it
	// has one ("H:inventory|count ").
	class AnsweringHelper : public UiParameterInterfaceHelper
	{
	public:
		explicit AnsweringHelper(std::string & log, std::string const & name = std::string()) :
			m_log(log),
			m_prefix(name.empty() ? name : name + ":")
		{
		}

		bool getBoolean(CrcString const & label, bool & out) override
		{
			return answer(label, booleans, out);
		}

		bool getFloat(CrcString const & label, float & out) override
		{
			return answer(label, floats, out);
		}

		bool getInteger(CrcString const & label, int32 & out) override
		{
			return answer(label, integers, out);
		}

		bool getInterval(CrcString const & label, TimeSpan & out) override
		{
			return answer(label, intervals, out);
		}

		bool getString(CrcString const & label, std::string const * & out) override
		{
			note(label);
			auto const found = strings.find(label.getStdString());
			if (found == strings.end())
				return false;
			out = &found->second;
			return true;
		}

		std::map<std::string, bool> booleans;
		std::map<std::string, float> floats;
		std::map<std::string, int32> integers;
		std::map<std::string, TimeSpan> intervals;
		std::map<std::string, std::string> strings;

	protected:
		void note(CrcString const & label)
		{
			m_log += m_prefix + label.getStdString() + " ";
		}

		std::string & m_log;
		std::string const m_prefix;

	private:
		template <typename Value>
		bool answer(CrcString const & label, std::map<std::string, Value> const & answers, Value & out)
		{
			note(label);
			auto const found = answers.find(label.getStdString());
			if (found == answers.end())
				return false;
			out = found->second;
			return true;
		}
	};

	// An interface with nothing of its own: every request goes to its helpers and the built-ins.
	class TestInterface : public UiParameterInterface
	{
	};

	// The engine over a kit holding both tables, the tables installed and loaded. Each test
	// runs in a process of its own, so the process-wide label sets and state registry start
	// empty.
	class Fixture : public ::testing::Test
	{
	protected:
		void TearDown() override
		{
			ExitChain::run();
		}

		void writeTables(ParameterLabels const & labels, std::vector<Texts> const & domains)
		{
			m_kit.writeFile(UiParameterTable::cms_fileName, parameterTable(labels).toXml());
			m_kit.writeFile(UiDomainTable::cms_fileName, domainTable(domains).toXml());
		}

		void installAndLoad(std::string const & configuration = std::string())
		{
			m_kit.installEngine(SetupSharedEngine::Data(), configuration);
			UiParameterTable::install();
			UiDomainTable::install();
			InitializeChain::run();
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

#endif
