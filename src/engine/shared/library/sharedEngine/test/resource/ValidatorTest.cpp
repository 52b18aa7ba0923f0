/*
 * Tests the three validator entry points, which each forward to an Implementation installed
 * through a shared_ptr: installing an empty pointer switches an entry point off, installing
 * another replaces and releases the previous one, and ExitChain::run releases whichever is
 * installed. The recording implementations append to one shared log, so both the calls and the
 * releases can be checked in their order.
 */
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/IconValidator.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/object/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ValidatorTestNamespace
{
	// One log for all recorders, cleared at the start of each test.
	std::vector<std::string> ms_calls;

	class RecordingFileValidator : public FileResourceExistsValidator::Implementation
	{
	public:
		explicit RecordingFileValidator(char const * const label) : m_label(label) {}
		// Logs its own destruction, so the test sees when an entry point drops its last reference.
		~RecordingFileValidator() override { ms_calls.push_back(m_label + " released"); }

		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			// Logged as "label: referencedBy -> fileName".
			ms_calls.push_back(m_label + ": " + referencedBy.getStdString() + " -> " + fileName.getStdString());
		}

	private:
		std::string const m_label;
	};

	class RecordingIconValidator : public IconValidator::Implementation
	{
	public:
		void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) override
		{
			ms_calls.push_back("icon: " + referencedBy.getStdString() + " -> " + imageSet + "/" + iconId);
		}
	};

	class RecordingObjectTemplateValidator : public ObjectTemplateValidator::Implementation
	{
	public:
		void validate(ObjectTemplate const & objectTemplate) override
		{
			ms_calls.push_back("template: " + objectTemplate.getName().getStdString());
		}
	};

	// Every entry point once, with arguments that name the call.
	void validateAll(std::string const & suffix, ObjectTemplate const & objectTemplate)
	{
		// With suffix "a" this logs "files: object/a.obt -> texture/a.dds".
		FileResourceExistsValidator::validate(CrcString(("texture/" + suffix + ".dds").c_str()), CrcString(("object/" + suffix + ".obt").c_str()));
		// With suffix "a" this logs "icon: item/a.itm -> ui/icons/a".
		IconValidator::validate("ui/icons", suffix, CrcString(("item/" + suffix + ".itm").c_str()));
		ObjectTemplateValidator::validate(objectTemplate);
	}
}

using namespace ValidatorTestNamespace;

TEST(ValidatorTest, eachEntryPointCallsTheInstalledImplementationAndNothingOnceItIsSwitchedOff)
{
	ms_calls.clear();
	ObjectTemplate const objectTemplate(CrcString("object/sword.obt"));

	std::shared_ptr<RecordingFileValidator> const files = std::make_shared<RecordingFileValidator>("files");
	std::shared_ptr<RecordingIconValidator> const icons = std::make_shared<RecordingIconValidator>();
	std::shared_ptr<RecordingObjectTemplateValidator> const templates = std::make_shared<RecordingObjectTemplateValidator>();
	FileResourceExistsValidator::install(files);
	IconValidator::install(icons);
	ObjectTemplateValidator::install(templates);
	validateAll("a", objectTemplate);
	EXPECT_EQ(ms_calls, (std::vector<std::string>{
		"files: object/a.obt -> texture/a.dds",
		"icon: item/a.itm -> ui/icons/a",
		"template: object/sword.obt"}));

	// Switched off while the implementations live on elsewhere: they hear no more.
	FileResourceExistsValidator::install(std::shared_ptr<FileResourceExistsValidator::Implementation>());
	IconValidator::install(std::shared_ptr<IconValidator::Implementation>());
	ObjectTemplateValidator::install(std::shared_ptr<ObjectTemplateValidator::Implementation>());
	// A count of 1 means only the local pointer remains, so no entry point still holds an
	// implementation.
	EXPECT_EQ(files.use_count(), 1);
	EXPECT_EQ(icons.use_count(), 1);
	EXPECT_EQ(templates.use_count(), 1);
	ms_calls.clear();
	validateAll("b", objectTemplate);
	EXPECT_TRUE(ms_calls.empty());
	// Runs the exit functions so this test leaves nothing installed for the next.
	ExitChain::run();
}

TEST(ValidatorTest, aSecondImplementationReplacesAndReleasesTheFirst)
{
	ms_calls.clear();
	// The entry point holds the only reference, so installing "second" destroys "first" and logs
	// its release between the two calls.
	FileResourceExistsValidator::install(std::make_shared<RecordingFileValidator>("first"));
	FileResourceExistsValidator::validate(CrcString("texture/a.dds"), CrcString("object/a.obt"));
	FileResourceExistsValidator::install(std::make_shared<RecordingFileValidator>("second"));
	FileResourceExistsValidator::validate(CrcString("texture/b.dds"), CrcString("object/b.obt"));

	EXPECT_EQ(ms_calls, (std::vector<std::string>{
		"first: object/a.obt -> texture/a.dds",
		"first released",
		"second: object/b.obt -> texture/b.dds"}));

	// Released at exit, whichever is installed.
	ExitChain::run();
	// The exit functions released the implementation still installed.
	EXPECT_EQ(ms_calls.back(), "second released");
}
