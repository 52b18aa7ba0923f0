// The first byte chooses what the rest is (modulo 5): a statistic record ("STAT"), a
// derivation template ("STDV"), a statistic formula ("SFML"), a formula's text, or a
// statistic property's baseline block. Bad files may raise the readers' exceptions and fatal
// reports, bad texts the parser's exception; a baseline block never raises. What is read must
// also survive its own round trip: a formula's text reads back as the same text, and a
// property packed in full reads into a second one that holds the same state.
#include "shared/player/statistic/StatisticData.h"
#include "shared/player/statistic/StatisticDerivationPropertyTemplate.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/player/statistic/StatisticFormula.h"
#include "shared/player/statistic/StatisticProperty.h"
#include "shared/player/statistic/StatisticPropertyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "testSupport/FuzzDataFile.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace StatisticFilesFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// A tree's text, when it has one that reads, reads back as itself.
	void checkText(StatisticFormula::Expression const & expression)
	{
		std::string const text = expression.toString();
		try
		{
			check(StatisticFormula::parse(text)->toString() == text, "a formula's text read back as another");
		}
		catch (FormatErrorException const &)
		{
			// Only constants that are no numbers ("nan", "inf") print as text that does not read.
			check(text.find("nan") != std::string::npos || text.find("inf") != std::string::npos, "a formula's text did not read back");
		}
	}

	void readStatistics(DataFileReadInterface & reader)
	{
		StatisticData data;
		data.load(reader);
		std::string requirements;
		data.formatRequirements(requirements, StatisticData::ms_invalid, "{#00ff00}", "{#ff0000}");
	}

	void readDerivation(DataFileReadInterface & reader)
	{
		StatisticDerivationPropertyTemplate const derivation(CrcString("fuzz/input"), reader);
		static_cast<void>(derivation.deriveStatistics(3.0f, -2.0f, 1e30f));
	}

	void readFormula(DataFileReadInterface & reader)
	{
		StatisticFormula formula;
		formula.load(reader);
		static_cast<void>(formula.evaluate(StatisticData(1.0f, 2.0f, 3.0f), 4));
		checkText(formula.getRoot());
		StatisticFormula const copy = formula;
		check(copy.toString() == formula.toString(), "a copy reads otherwise");
	}

	void parseText(uint8_t const * const data, size_t const size)
	{
		try
		{
			std::shared_ptr<StatisticFormula::Expression> const parsed = StatisticFormula::parse(std::string(reinterpret_cast<char const *>(data), size));
			static_cast<void>(parsed->evaluate(StatisticData(), 1));
			checkText(*parsed);
		}
		catch (FormatErrorException const &)
		{
		}
	}

	std::string packed(StatisticProperty & property)
	{
		BufferedMessageWriter writer;
		property.packBaselines(writer);
		return std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize());
	}

	void unpackBlock(uint8_t const * const data, size_t const size)
	{
		static std::shared_ptr<PropertyTemplate const> const statisticTemplate = StatisticPropertyTemplate::create();
		std::shared_ptr<Object> const first = std::make_shared<Object>();
		first->addProperty(statisticTemplate->createProperty(*first));
		StatisticProperty & property = *StatisticProperty::find(*first);
		MessageReader reader("StatisticFilesFuzz", data, size);
		property.unpackBaselines(reader);
		property.updateStatistics();

		std::string const bytes = packed(property);
		std::shared_ptr<Object> const second = std::make_shared<Object>();
		second->addProperty(statisticTemplate->createProperty(*second));
		StatisticProperty & again = *StatisticProperty::find(*second);
		MessageReader readAgain("StatisticFilesFuzz", bytes.data(), bytes.size());
		again.unpackBaselines(readAgain);
		check(!readAgain.hasFailed() && readAgain.getBytesRemaining() == 0, "the full form did not read back whole");
		check(packed(again) == bytes, "the full form read back as another state");
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace StatisticFilesFuzzNamespace;
	FuzzDataKit::get();
	if (size == 0 || size > 1024 * 1024)
		return 0;

	switch (data[0] % 5)
	{
	case 0:
		readFuzzDataFile(data + 1, size - 1, readStatistics);
		break;
	case 1:
		readFuzzDataFile(data + 1, size - 1, readDerivation);
		break;
	case 2:
		readFuzzDataFile(data + 1, size - 1, readFormula);
		break;
	case 3:
		parseText(data + 1, size - 1);
		break;
	default:
		unpackBlock(data + 1, size - 1);
		break;
	}
	return 0;
}
