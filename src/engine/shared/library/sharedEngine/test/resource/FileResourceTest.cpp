/*
 * Tests the FileResource base class through a subclass that adds nothing: the static registry of
 * named resources, renaming versus the file name, leak reports, name checks, the defaults of its
 * virtual operations, and the record of written data files. Construction alone registers nothing;
 * setName is what places a resource in the registry, which is why makeNamed constructs and then
 * names. The registry count and reportLeaks read the registry as it stands, so each test holds
 * exactly the resources whose entries it expects.
 */
#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/resource/FileResource.h"

#include "testSupport/TemporaryDirectory.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace FileResourceTestNamespace
{
	// Overrides nothing, so every virtual keeps the base behaviour the unimplemented-operations
	// test checks.
	class PlainResource : public FileResource
	{
	public:
		using FileResource::FileResource;
	};

	// Uses the same string as file name and name; the setName call is what registers it.
	std::shared_ptr<PlainResource> makeNamed(char const * const name)
	{
		std::shared_ptr<PlainResource> const resource = std::make_shared<PlainResource>(CrcString(name));
		resource->setName(CrcString(name));
		return resource;
	}

	int countInformationsContaining(ScopedThrowingErrorHandler const & errors, std::string const & text)
	{
		int count = 0;
		for (std::string const & information : errors.informations())
			if (information.find(text) != std::string::npos)
				++count;
		return count;
	}
}

using namespace FileResourceTestNamespace;

TEST(FileResourceTest, theFirstResourceOfANameStaysRegisteredAndEitherDestructionRemovesTheEntry)
{
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<PlainResource> first = makeNamed("data/twin.iff");
	// The second resource of the same name adds no entry; the first one keeps it.
	std::shared_ptr<PlainResource> second = makeNamed("data/twin.iff");
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 1);

	// Setting the same name again changes nothing and registers all the same.
	first->setName(CrcString("data/twin.iff"));
	EXPECT_EQ(first->getName(), CrcString("data/twin.iff"));
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 1);

	// Destroying the second removes the shared entry although first is still alive, so the leak
	// report finds nothing.
	second.reset();
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 0);
	FileResource::reportLeaks();
	EXPECT_TRUE(errors.informations().empty());
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(FileResourceTest, renamingKeepsTheFileNameAndLeaksAreReportedByName)
{
	ScopedThrowingErrorHandler errors;
	// Only constructed: the name equals the file name, but nothing is registered yet.
	std::shared_ptr<PlainResource> const resource = std::make_shared<PlainResource>(CrcString("data/default.iff"));
	EXPECT_EQ(resource->getName(), CrcString("data/default.iff"));
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 0);

	resource->setName(CrcString("data/asked.iff"));
	// The size set here appears in parentheses in the leak report.
	resource->setMemorySize(1234);
	EXPECT_EQ(resource->getName(), CrcString("data/asked.iff"));
	EXPECT_EQ(resource->getFileName(), CrcString("data/default.iff"));
	EXPECT_FALSE(resource->isOutOfDate());

	// The leak is reported under the resource's name, not its file name, followed by a summary
	// warning.
	FileResource::reportLeaks();
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_NE(errors.informations()[0].find("FileResource::reportLeaks: data/asked.iff (1234) was leaked"), std::string::npos);
	EXPECT_TRUE(errors.hasWarningContaining("FileResource leaks reported"));
}

TEST(FileResourceTest, aRenamedResourceLeavesNoEntryUnderItsOldName)
{
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<PlainResource> referenced = makeNamed("data/referenced.iff");
	std::shared_ptr<PlainResource> const other = makeNamed("data/other.iff");
	// Cached again under the name of a file that refers to it.
	referenced->setName(CrcString("data/referring.iff"));
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 2);
	referenced.reset();
	// The destruction removed the entry under the new name, and no entry was left under the old
	// one.
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 1);
	FileResource::reportLeaks();
	ASSERT_EQ(errors.informations().size(), 1u);
	EXPECT_NE(errors.informations()[0].find("data/other.iff"), std::string::npos);

	// Renaming a resource that never held its old name's entry leaves that entry alone.
	std::shared_ptr<PlainResource> const twin = std::make_shared<PlainResource>(CrcString("data/other.iff"));
	twin->setName(CrcString("data/twin.iff"));
	// twin never held data/other.iff's entry, so that entry stays and twin's new name adds a
	// second one.
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 2);
}

TEST(FileResourceTest, aMalformedNameWarnsAndIsUsedAllTheSame)
{
	ScopedThrowingErrorHandler errors;
	// Capital letters draw the warning, yet the name is still set and registered.
	std::shared_ptr<PlainResource> const upper = makeNamed("Data/Upper.iff");
	EXPECT_TRUE(errors.hasWarningContaining("FileResource name 'Data/Upper.iff' is malformed."));
	EXPECT_EQ(upper->getName(), CrcString("Data/Upper.iff"));
	EXPECT_EQ(FileResource::getNumberOfRegisteredResources(), 1);

	errors.clear();
	// This name also has capitals but draws no warning.
	std::shared_ptr<PlainResource> const config = makeNamed("Client.cfg");
	EXPECT_TRUE(errors.warnings().empty());
}

TEST(FileResourceTest, operationsAKindDoesNotImplementAreFatal)
{
	ScopedThrowingErrorHandler errors;
	std::shared_ptr<PlainResource> const resource = makeNamed("data/plain.iff");
	DataEncoder encoder;
	TemporaryDirectory directory;
	// The writer in a temporary directory only gives save something to write to.
	XmlDataFileWriter writer((directory / "plain.xml").c_str());

	struct Case
	{
		char const * text;
		std::function<void()> call;
	};
	// Each case pairs the expected fatal text with the call that must raise it.
	Case const cases[] = {
		{"FileResource::save:  This method must be implemented in the specific file resource class before it can be called.", [&] { resource->save(writer); }},
		{"FileResource::encodeData:  This method must be implemented in the specific file resource class before it can be called.", [&] { resource->encodeData(encoder); }},
		{"FileResource::decodeData:  This method must be implemented in the specific file resource class before it can be called.", [&] { resource->decodeData(encoder); }},
	};
	for (Case const & entry : cases)
		EXPECT_FATAL(entry.call(), entry.text);

	// The harmless defaults.
	resource->validate();
	resource->reload();
	resource->debugReport(CrcString("anything"));
	FileResource::DebugReportNames names;
	resource->getDebugReportNames(names);
	// The default leaves the names list untouched, here empty.
	EXPECT_TRUE(names.empty());
}

TEST(FileResourceTest, savingADataFileNotesItsName)
{
	ScopedThrowingErrorHandler errors;
	TemporaryDirectory directory;
	std::string const path = directory / "saved.xml";
	XmlDataFileWriter writer(path.c_str());
	// Builds one form holding one chunk so there is real content to save.
	writer.insertForm(makeTag("TEST"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeInt32(5, "count");
	writer.exitChunk();
	writer.exitForm();

	// The writer's file name is noted only once save succeeds.
	EXPECT_FALSE(FileResource::wasFileWritten(writer.getFileName()));
	ASSERT_TRUE(writer.save());
	EXPECT_TRUE(FileResource::wasFileWritten(writer.getFileName()));
}
