// Reads any bytes as a goal sequence file, a goal template form, a goal action template form or
// a goal task form, validates what was read and writes it back; what is written must read back
// as the same kind and write the same bytes. The first byte chooses (modulo 4: sequence,
// goal, action, task), the rest is the content. Malformed input may raise the readers'
// exceptions or fatal reports, never touch memory it should not.
#include "FormFuzzing.h"

#include "shared/goal/FileResourceGoalSequence.h"
#include "shared/goal/GoalTask.h"
#include "shared/goal/GoalTaskFactory.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/goal/action/GoalActionTemplate.h"
#include "shared/goal/action/GoalActionTemplateFactory.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GoalFuzzNamespace
{
	char const * const cs_sequenceName = "goal/fuzz.gol";
	CrcString const cs_context("goal/fuzz.gol:fuzz");

	std::shared_ptr<DataFileReadInterface> openBytes(void const * const data, size_t const size)
	{
		return DataFileReadInterface::openFromMemory(cs_sequenceName, data, static_cast<int32>(size));
	}

	// Validation fetches the files a form names, whose own reading may raise as well.
	template <typename Check>
	void validateIgnoringReports(Check const & check)
	{
		try
		{
			check();
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	template <typename Kind>
	std::string writeForm(Kind const & kind)
	{
		DataFileBuilderWriter writer;
		kind.write(writer);
		return writer.getTree().toIff();
	}

	void fuzzSequence(std::string const & content)
	{
		FuzzDataKit::get().writeFile(cs_sequenceName, content);
		FormFuzzing::readEditAndSaveBack(content.data(), content.size(),
			[](void const *, size_t) { return std::make_shared<FileResourceGoalSequence>(CrcString(cs_sequenceName)); },
			[](FileResourceGoalSequence const & sequence) {
				DataFileBuilderWriter writer;
				sequence.save(writer);
				std::string const bytes = writer.getTree().toIff();
				FuzzDataKit::get().writeFile(cs_sequenceName, bytes);
				return bytes;
			},
			[](FileResourceGoalSequence const & sequence) {
				validateIgnoringReports([&] { sequence.validate(); });
				for (std::shared_ptr<GoalTemplate const> const & goal : sequence.getGoalTemplates())
					static_cast<void>(sequence.getGoalTemplate(goal->getId().getCrc()));
			});
	}

	void fuzzGoal(std::string const & content)
	{
		auto const read = [](void const * const data, size_t const size) {
			std::shared_ptr<DataFileReadInterface> const reader = openBytes(data, size);
			return reader ? std::make_shared<GoalTemplate const>(*reader) : nullptr;
		};
		std::shared_ptr<GoalTemplate const> const goal = FormFuzzing::tryRead(content.data(), content.size(), read);
		if (!goal)
			return;
		validateIgnoringReports([&] { goal->validate(CrcString(cs_sequenceName)); });
		std::string const written = writeForm(*goal);
		std::shared_ptr<GoalTemplate const> const again = read(written.data(), written.size());
		FormFuzzing::check(writeForm(*again) == written, "a written goal read back to other values");
		// The editing form may drop what a goal cannot hold (a spawn location outside a town).
		DataEncoder encoder;
		goal->encodeData(encoder);
		static_cast<void>(writeForm(GoalTemplate(encoder)));
	}

	void fuzzAction(std::string const & content)
	{
		FormFuzzing::readUseAndWriteBack(content.data(), content.size(),
			[](void const * const data, size_t const size) {
				std::shared_ptr<DataFileReadInterface> const reader = openBytes(data, size);
				return reader ? GoalActionTemplateFactory::create(*reader) : nullptr;
			},
			[](GoalActionTemplate const & action) { return writeForm(action); },
			[](GoalActionTemplate const & action) {
				validateIgnoringReports([&] { action.validate(cs_context); });
				DataEncoder encoder;
				action.encodeData(encoder);
				static_cast<void>(GoalActionTemplateFactory::createFromEncoder(action.getTag(), encoder));
			});
	}

	void fuzzTask(std::string const & content)
	{
		FormFuzzing::readUseAndWriteBack(content.data(), content.size(),
			[](void const * const data, size_t const size) {
				std::shared_ptr<DataFileReadInterface> const reader = openBytes(data, size);
				return reader ? GoalTaskFactory::create(*reader) : nullptr;
			},
			[](GoalTask const & task) { return writeForm(task); },
			[](GoalTask const & task) {
				validateIgnoringReports([&] { task.validate(CrcString(cs_sequenceName), CrcString("fuzz")); });
				DataEncoder encoder;
				task.encodeData(encoder);
				GoalTaskFactory::createDefault(task.getTag())->decodeData(encoder);
			});
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GoalFuzzNamespace;
	static bool const installed = FormFuzzing::installGameLibrary();
	static_cast<void>(installed);
	if (size == 0 || size > 4 * 1024 * 1024)
		return 0;

	std::string const content(reinterpret_cast<char const *>(data + 1), size - 1);
	switch (data[0] % 4)
	{
	case 0:
		fuzzSequence(content);
		break;
	case 1:
		fuzzGoal(content);
		break;
	case 2:
		fuzzAction(content);
		break;
	default:
		fuzzTask(content);
		break;
	}
	return 0;
}
