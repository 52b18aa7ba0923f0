// Reads any bytes as a boolean, a numeric and a string expression (at the top level or inside
// the first form, where a control keeps its visibility expression), then describes, copies,
// saves, validates and evaluates each tree against an interface whose helper answers every
// label. Malformed input may raise the reader's exceptions or the fatal unknown-tag report,
// never touch memory it should not or recurse without bound.
#include "shared/core/ErrorReporter.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"
#include "shared/userInterface/UiParameterTable.h"
#include "shared/userInterface/expression/UiExpression_Boolean.h"
#include "shared/userInterface/expression/UiExpression_Numeric.h"
#include "shared/userInterface/expression/UiExpression_String.h"

#include "shared/core/CrcString.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataFile.h"

namespace UiExpressionFuzzNamespace
{
	// Answers every label from its CRC, so that evaluation takes both ways of every branch.
	class AnsweringHelper : public UiParameterInterfaceHelper
	{
	public:
		bool getBoolean(CrcString const & label, bool & out) override
		{
			out = (label.getCrc() & 1u) != 0;
			return true;
		}

		bool getFloat(CrcString const & label, float & out) override
		{
			out = static_cast<float>(label.getCrc() % 7u) - 3.0f;
			return true;
		}

		bool getInteger(CrcString const & label, int32 & out) override
		{
			out = static_cast<int32>(label.getCrc());
			return true;
		}

		// The label may be a completed one that dies with the request: the text is copied.
		bool getString(CrcString const & label, std::string const * & out) override
		{
			m_text = label.getStdString();
			out = &m_text;
			return true;
		}

	private:
		std::string m_text;
	};

	class FuzzInterface : public UiParameterInterface
	{
	};

	FuzzInterface & getInterface()
	{
		static FuzzInterface * const parameterInterface = [] {
			FuzzInterface * const made = new FuzzInterface;
			made->addHelper(std::make_shared<AnsweringHelper>());
			return made;
		}();
		return *parameterInterface;
	}

	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		UiParameterTable::install();
		UiDomainTable::install();
		return true;
	}

	template <typename Node>
	void useTree(std::shared_ptr<Node> const & tree)
	{
		static_cast<void>(tree->describe());
		static_cast<void>(tree->clone()->describe());
		DataFileBuilderWriter writer;
		tree->save(writer);
		tree->validate(CrcString("fuzz/page"), CrcString(UiDomainTable::cms_allDomainName), "root");
		static_cast<void>(tree->evaluate(getInterface(), "3"));
		static_cast<void>(tree->evaluate(getInterface(), ""));
	}

	template <typename Family>
	void readFamily(uint8_t const * const data, size_t const size)
	{
		readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { useTree(Family::create(reader)); });
		readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
			reader.enterForm(reader.getCurrentTag());
			useTree(Family::create(reader));
		});
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiExpressionFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	readFamily<UiExpression::Boolean>(data, size);
	readFamily<UiExpression::Numeric>(data, size);
	readFamily<UiExpression::String>(data, size);
	return 0;
}
