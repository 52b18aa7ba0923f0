// Reads any bytes as the parameter table, the domain table and a parameter's form "PARM",
// then uses what was read: the domain checks over every label, the parameter's form written
// back. Malformed input may raise the readers' exceptions or the fatal unknown-version
// report, never touch memory it should not.
#include "shared/core/ErrorReporter.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameter.h"
#include "shared/userInterface/UiParameterTable.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataFile.h"

namespace UiTablesFuzzNamespace
{
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		UiParameterTable::install();
		UiDomainTable::install();
		return true;
	}

	// Every label of every type against the first domains, then the lists' choices.
	void useTables()
	{
		CrcString const all(UiDomainTable::cms_allDomainName);
		std::vector<UiDomainTable::Domain> const domains = UiDomainTable::getDomains();
		for (uint32 type = 0; type < UiParameterTable::T_count; ++type)
		{
			UiParameterTable::Labels const labels = UiParameterTable::getLabels(type, all);
			for (CrcString const & label : labels)
			{
				if (!UiParameterTable::hasLabel(type, all, label))
					abort();
				for (size_t i = 0; i < domains.size() && i < 4; ++i)
					static_cast<void>(UiParameterTable::isDomainAllowed(domains[i].name, label));
				static_cast<void>(UiParameterTable::takesSuffix(label));
			}
			for (size_t i = 0; i < domains.size() && i < 4; ++i)
				static_cast<void>(UiParameterTable::getLabelChoices(type, domains[i].name));
		}
		static_cast<void>(UiParameterTable::getEventChoices(all));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiTablesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiDomainTable::read(reader); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { UiParameterTable::read(reader); });
	useTables();
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		UiParameter const parameter(reader);
		DataFileBuilderWriter writer;
		parameter.save(writer);
		parameter.validate(CrcString(UiDomainTable::cms_allDomainName), CrcString("fuzz/page"), "root");
	});
	return 0;
}
