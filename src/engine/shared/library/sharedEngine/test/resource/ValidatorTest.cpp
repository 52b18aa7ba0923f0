#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/data/IconValidator.h"
#include "shared/data/ObjectTemplateValidator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ValidatorTestNamespace
{
	std::vector<std::string> ms_calls;

	class RecordingFileValidator : public FileResourceExistsValidator::Implementation
	{
	public:
		explicit RecordingFileValidator(char const * const label) : m_label(label) {}
		~RecordingFileValidator() override { ms_calls.push_back(m_label + " released"); }

		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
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
}

using namespace ValidatorTestNamespace;

TEST(ValidatorTest, withoutAnImplementationValidatingDoesNothing)
{
	FileResourceExistsValidator::validate(CrcString("texture/a.dds"), CrcString("object/a.obt"));
	IconValidator::validate("ui/icons", "sword", CrcString("item/sword.itm"));
	EXPECT_TRUE(ms_calls.empty());
}

TEST(ValidatorTest, aSecondImplementationReplacesAndReleasesTheFirst)
{
	FileResourceExistsValidator::install(std::make_shared<RecordingFileValidator>("first"));
	FileResourceExistsValidator::validate(CrcString("texture/a.dds"), CrcString("object/a.obt"));
	FileResourceExistsValidator::install(std::make_shared<RecordingFileValidator>("second"));
	FileResourceExistsValidator::validate(CrcString("texture/b.dds"), CrcString("object/b.obt"));
	FileResourceExistsValidator::install(std::shared_ptr<FileResourceExistsValidator::Implementation>());
	FileResourceExistsValidator::validate(CrcString("texture/c.dds"), CrcString("object/c.obt"));

	IconValidator::install(std::make_shared<RecordingIconValidator>());
	IconValidator::validate("ui/icons", "sword", CrcString("item/sword.itm"));

	EXPECT_EQ(ms_calls, (std::vector<std::string>{
		"first: object/a.obt -> texture/a.dds",
		"first released",
		"second: object/b.obt -> texture/b.dds",
		"second released",
		"icon: item/sword.itm -> ui/icons/sword"}));

	// Released at exit, whichever is installed.
	ObjectTemplateValidator::install(std::shared_ptr<ObjectTemplateValidator::Implementation>());
	FileResourceExistsValidator::install(std::make_shared<RecordingFileValidator>("third"));
	ExitChain::run();
	EXPECT_EQ(ms_calls.back(), "third released");
}
