/*
 * Walks a DataEncoder with a visitor that appends one line per field to a shared string, in the
 * order the encoder visits its fields. Sub-encoders and lists get a nested Describer that writes
 * into the same string with a deeper indent, so indentation alone shows the tree. describe starts
 * at an empty indent and returns the finished text.
 */
#include "testSupport/DataEncoderText.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <cstdio>

namespace DataEncoderTextNamespace
{
	// %g gives six significant digits and drops trailing zeros, so 0.5 prints as 0.5 and 1.0f/3 as
	// 0.333333.
	std::string floatText(float const value)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
		return buffer;
	}

	class Describer : public DataEncoder::Visitor
	{
	public:
		// m_text refers to the caller's string, which must outlive the Describer. Every nested
		// Describer appends to that same string.
		Describer(std::string & text, std::string indent) : m_text(text), m_indent(std::move(indent)) {}

		void visitSubEncoder(std::string const & name, DataEncoder & value) override
		{
			line(name, "sub-encoder");
			// The sub-encoder's own line comes first, and its fields follow two blanks deeper.
			Describer nested(m_text, m_indent + "  ");
			value.visit(nested);
		}
		void visitBoolean(std::string const & name, bool value) override { line(name, std::string("boolean ") + (value ? "true" : "false")); }
		void visitInteger(std::string const & name, int value) override { line(name, "integer " + std::to_string(value)); }
		void visitFloat(std::string const & name, float value) override { line(name, "float " + floatText(value)); }
		void visitString(std::string const & name, CrcString & value) override { line(name, "string " + value.getStdString()); }
		void visitLongString(std::string const & name, CrcString & value) override { line(name, "long string " + value.getStdString()); }
		void visitIcon(std::string const & name, std::string & imageSet, std::string & iconId) override { line(name, "icon " + imageSet + "/" + iconId); }
		void visitVector(std::string const & name, Vector & value) override { line(name, "vector " + floatText(value.x) + " " + floatText(value.y) + " " + floatText(value.z)); }
		// Colours print as the decimal value of getArgb, not as hexadecimal.
		void visitColor(std::string const & name, PackedArgb & value) override { line(name, "color " + std::to_string(value.getArgb())); }
		// Curves print only whether one is set, never their points.
		void visitFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> & value) override { line(name, value ? "curve" : "no curve"); }
		void visitFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> & value) override { line(name, value ? "colour curve" : "no colour curve"); }
		void visitStringSelection(std::string const & name, std::vector<CrcString> & choices, int selectedIndex) override
		{
			std::string text = "selection[";
			// Choices are joined by commas with no blanks. An empty choice still gets its comma,
			// so choices "", "a", "b" read ",a,b".
			for (size_t i = 0; i < choices.size(); ++i)
				text += (i ? "," : "") + choices[i].getStdString();
			text += "]=";
			if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < choices.size())
				text += choices[static_cast<size_t>(selectedIndex)].getStdString();
			else
				text += "<none>";
			line(name, text);
		}
		void visitFileName(std::string const & name, std::string & dialogTitle, std::string & directory, bool flag, CrcString & value) override
		{
			// The flag prints as 1 or 0, between the title and directory and the chosen value.
			line(name, "file(" + dialogTitle + "," + directory + "," + (flag ? "1" : "0") + ")=" + value.getStdString());
		}
		void visitList(std::string const & name, DataEncoder & elementTemplate, std::vector<DataEncoder> & elements) override
		{
			line(name, "list " + std::to_string(elements.size()));
			// The labels sit two blanks deeper than the list line, and the fields four deeper. One
			// nested Describer serves the template and every element, so only the labels separate
			// their fields.
			m_text += m_indent + "  template:\n";
			Describer nested(m_text, m_indent + "    ");
			elementTemplate.visit(nested);
			for (DataEncoder & element : elements)
			{
				m_text += m_indent + "  element:\n";
				element.visit(nested);
			}
		}

	private:
		void line(std::string const & name, std::string const & value)
		{
			m_text += m_indent + name + "=" + value + "\n";
		}

		std::string & m_text;
		std::string const m_indent;
	};
}

using namespace DataEncoderTextNamespace;

// The visitor receives mutable references, but Describer only reads them, so the encoder is left
// as it was.
std::string DataEncoderText::describe(DataEncoder const & encoder)
{
	std::string text;
	Describer describer(text, std::string());
	encoder.visit(describer);
	return text;
}
