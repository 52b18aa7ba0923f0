/*
 * Supplies a prerequisite kind with a fixed answer and a label that logs its label to a shared
 * list on each evaluation, plus helpers to build, open and round-trip prerequisite files. The
 * fixture installs the engine, registers that kind under "TCON" as "ConstantObjectPrerequisite"
 * and clears the log before each test, then undoes all of this in reverse order afterwards. Tests
 * read the log to see which prerequisites ran and in what order.
 */
#ifndef INCLUDED_ObjectPrerequisiteTestKit_H
#define INCLUDED_ObjectPrerequisiteTestKit_H

// A prerequisite kind with a fixed answer that logs each evaluation, and the engine installed
// over a test data kit, for the object-prerequisite tests.

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ObjectPrerequisiteTestKitNamespace
{
	inline std::vector<std::string> & evaluations()
	{
		// One log shared by every test in the process; only the fixture's SetUp clears it, so
		// tests without the fixture see whatever earlier runs left there.
		static std::vector<std::string> log;
		return log;
	}

	// Form "TCON" > chunk "0000": int8 answer, string label.
	class ConstantPrerequisite : public ObjectPrerequisite
	{
	public:
		static Tag const cms_tag = makeTag("TCON");

		// The defaults apply to kinds made by the factory's no-argument create(), so
		// editor-decoded instances describe with the label "c".
		ConstantPrerequisite(bool answer = true, std::string label = "c") : m_answer(answer), m_label(std::move(label)) {}

		bool isSatisfied(Object const &) const override
		{
			evaluations().push_back(m_label);
			return m_answer;
		}
		std::string describe() const override { return m_label + (m_answer ? "=yes" : "=no"); }
		char const * getName() const override { return "ConstantObjectPrerequisite"; }
		void encodeData(DataEncoder & encoder, void *) const override { encoder.setBoolean("answer", m_answer); }
		// If the encoder has no "answer" entry, m_answer presumably keeps its current value.
		void decodeData(DataEncoder const & encoder, void *) override { encoder.getBoolean("answer", m_answer); }
		void write(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(cms_tag);
			writer.insertChunk(makeTag("0000"));
			// The answer is written as a bool but built by constantForm as an int8, and both are
			// read back with readBool.
			writer.writeBool(m_answer, "answer");
			writer.writeString(m_label, "label");
			writer.exitChunk();
			writer.exitForm();
		}
		// The warning goes through the error handler, where tests can assert that no warnings were
		// raised.
		void validate(CrcString const & ownerName, void *) const override { WARNING(m_label.empty(), ("%s: constant without a label", ownerName.getString())); }

		static std::shared_ptr<ObjectPrerequisite> create() { return std::make_shared<ConstantPrerequisite>(); }
		static std::shared_ptr<ObjectPrerequisite> create(DataFileReadInterface & reader)
		{
			std::shared_ptr<ConstantPrerequisite> const prerequisite = std::make_shared<ConstantPrerequisite>();
			// The form and chunk tags are entered strictly, so a tree of another shape fails here
			// instead of being skipped.
			reader.enterForm(cms_tag);
			reader.enterChunk(makeTag("0000"));
			prerequisite->m_answer = reader.readBool();
			reader.readString(prerequisite->m_label);
			reader.exitChunk();
			reader.exitForm();
			return prerequisite;
		}

	private:
		bool m_answer;
		std::string m_label;
	};

	inline std::shared_ptr<ObjectPrerequisite const> yes(std::string const & label = "yes")
	{
		return std::make_shared<ConstantPrerequisite>(true, label);
	}

	inline std::shared_ptr<ObjectPrerequisite const> no(std::string const & label = "no")
	{
		return std::make_shared<ConstantPrerequisite>(false, label);
	}

	inline DataFileBuilder & constantForm(DataFileBuilder & tree, bool const answer, std::string const & label)
	{
		// Builds the same layout that write() produces, so built trees and written trees can be
		// compared directly.
		return tree.form("TCON").chunk("0000").i8(answer ? 1 : 0, "answer").str(label, "label").end().end();
	}

	inline std::shared_ptr<DataFileReadInterface> open(std::string const & bytes, char const * const name = "object/conditions.iff")
	{
		// The byte count is narrowed to int32 for the reader's interface.
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The written tree of a prerequisite.
	inline DataFileBuilder written(ObjectPrerequisite const & prerequisite)
	{
		DataFileBuilderWriter writer;
		prerequisite.write(writer);
		return writer.getTree();
	}

	// The prerequisite read back from the engine's XML writer's text.
	inline std::shared_ptr<ObjectPrerequisite const> throughXml(ObjectPrerequisite const & prerequisite)
	{
		XmlDataFileWriter writer("object/conditions.xml");
		prerequisite.write(writer);
		std::string text;
		writer.print(text);
		std::shared_ptr<DataFileReadInterface> const reader = open(text, "object/conditions.xml");
		// Goes through the real XML writer and reader, unlike throughIff, which lays out the IFF
		// from the builder's copy of the written tree.
		return ObjectPrerequisiteFactory::create(*reader);
	}

	// The prerequisite read back from IFF bytes laid out by hand from what it wrote.
	inline std::shared_ptr<ObjectPrerequisite const> throughIff(ObjectPrerequisite const & prerequisite)
	{
		std::shared_ptr<DataFileReadInterface> const reader = open(written(prerequisite).toIff());
		return ObjectPrerequisiteFactory::create(*reader);
	}

	class ObjectPrerequisiteTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The engine must be installed before registering, since the factory refuses every
			// call while it is not installed.
			m_kit.installEngine();
			ObjectPrerequisiteFactory::registerObjectPrerequisite(ConstantPrerequisite::cms_tag, "ConstantObjectPrerequisite", ConstantPrerequisite::create, ConstantPrerequisite::create);
			evaluations().clear();
			m_object = std::make_shared<Object>();
		}

		void TearDown() override
		{
			m_object.reset();
			// Unregistering comes before removing the engine so that the tag is still bound when
			// it is dropped.
			ObjectPrerequisiteFactory::unregisterObjectPrerequisite(ConstantPrerequisite::cms_tag);
			SetupSharedEngine::remove();
		}

		bool satisfied(std::shared_ptr<ObjectPrerequisite const> const & prerequisite)
		{
			// Evaluates against the fixture's plain object; a null prerequisite would be
			// dereferenced.
			return prerequisite->isSatisfied(*m_object);
		}

		// Constructed first, so any fatal raised while installing the kit is already caught by
		// this handler.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<Object> m_object;
	};
}

#endif
