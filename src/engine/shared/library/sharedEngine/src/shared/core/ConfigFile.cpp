#include "shared/core/ConfigFile.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace ConfigFileNamespace
{
	struct Key
	{
		CrcString name;
		std::string value;
	};

	struct Section
	{
		CrcString name;
		std::map<CrcString, std::shared_ptr<Key>> keys;
	};

	struct Condition
	{
		std::string section;
		std::string key;
		std::string value;
	};

	// Includes nest as the files say; this bound only stops a file that includes itself.
	int const cms_maximumIncludeDepth = 32;

	bool readFileFromDisk(char const * const fileName, std::string & contents)
	{
		FILE * const file = Os::openFile(fileName, "rb");
		if (!file)
			return false;
		contents.clear();
		char buffer[4096];
		size_t count;
		while ((count = fread(buffer, 1, sizeof(buffer), file)) > 0)
			contents.append(buffer, count);
		fclose(file);
		return true;
	}

	ConfigFile::FileReader ms_fileReader = &readFileFromDisk;

	class Implementation : public ConfigFile::Implementation
	{
	public:
		Implementation(char const * configFile, char const * commandLine, char const * configurationText);

		void load();

		bool getKeyBool(char const * section, char const * key, bool defaultValue) const override;
		float getKeyFloat(char const * section, char const * key, float defaultValue) const override;
		int getKeyInt(char const * section, char const * key, int defaultValue) const override;
		char const * getKeyString(char const * section, char const * key, char const * defaultValue) const override;

	private:
		Key const * findKey(char const * section, char const * key) const;
		void readFile(std::string const & fileName);
		void parse(std::string const & text);
		void handleTag(std::string const & entry);
		bool conditionsHold() const;
		void handleEntry(std::string const & entry);

		CrcString m_configFile;
		std::string m_commandLine;
		std::string m_configurationText;
		std::map<CrcString, Section> m_sections;
		Section * m_currentSection;
		std::vector<Condition> m_conditions;
		int m_includeDepth;
	};

	std::unique_ptr<Implementation> ms_implementation;

	void remove()
	{
		ms_implementation.reset();
	}
}

using namespace ConfigFileNamespace;

ConfigFileNamespace::Implementation::Implementation(char const * const configFile, char const * const commandLine, char const * const configurationText) :
	m_configFile(configFile ? configFile : ""),
	m_commandLine(commandLine ? commandLine : ""),
	m_configurationText(configurationText ? configurationText : ""),
	m_sections(),
	m_currentSection(nullptr),
	m_conditions(),
	m_includeDepth(0)
{
	// Command-line entries are separated by blanks.
	StringUtilities::replaceCharacter(m_commandLine, ' ', '\n');
}

void ConfigFileNamespace::Implementation::load()
{
	m_sections.clear();
	m_conditions.clear();
	m_currentSection = nullptr;

	// The command line is applied before the file, so conditions can test it, and after it, so it wins.
	if (!m_commandLine.empty())
		parse(m_commandLine);
	if (!m_configurationText.empty())
		parse(m_configurationText);
	else if (!m_configFile.isEmpty())
		readFile(m_configFile.getStdString());
	if (!m_commandLine.empty())
		parse(m_commandLine);
}

void ConfigFileNamespace::Implementation::readFile(std::string const & fileName)
{
	if (m_includeDepth >= cms_maximumIncludeDepth)
	{
		WARNING(true, ("ConfigFile: #include of %s nests deeper than %d files, ignored", fileName.c_str(), cms_maximumIncludeDepth));
		return;
	}
	std::string contents;
	if (!ms_fileReader(fileName.c_str(), contents))
		return;
	++m_includeDepth;
	parse(contents);
	--m_includeDepth;
}

void ConfigFileNamespace::Implementation::parse(std::string const & text)
{
	size_t position = 0;
	while (position < text.size())
	{
		size_t end = text.find('\n', position);
		if (end == std::string::npos)
			end = text.find(',', position);
		if (end == std::string::npos)
			end = text.size();

		std::string entry = text.substr(position, end - position);
		position = end < text.size() ? end + 1 : text.size();

		StringUtilities::trim(entry);
		if (entry.empty() || entry[0] == '/')
			continue;
		if (entry.front() == '<' && entry.back() == '>')
			handleTag(entry);
		else if (conditionsHold())
			handleEntry(entry);
	}
}

void ConfigFileNamespace::Implementation::handleTag(std::string const & entry)
{
	if (entry == "</ifeq>")
	{
		if (!m_conditions.empty())
			m_conditions.pop_back();
		return;
	}
	static std::string const opening("<ifeq ");
	if (entry.compare(0, opening.size(), opening) != 0)
		return;

	std::string const condition = entry.substr(opening.size(), entry.size() - opening.size() - 1);
	size_t const comma = condition.find(',');
	if (comma == std::string::npos)
		return;
	size_t const slash = condition.rfind('/', comma);
	if (slash == std::string::npos)
		return;

	Condition pushed;
	pushed.section = condition.substr(0, slash);
	pushed.key = condition.substr(slash + 1, comma - slash - 1);
	pushed.value = condition.substr(comma + 1);
	StringUtilities::trim(pushed.value);
	m_conditions.push_back(pushed);
}

bool ConfigFileNamespace::Implementation::conditionsHold() const
{
	for (Condition const & condition : m_conditions)
		if (condition.value != getKeyString(condition.section.c_str(), condition.key.c_str(), ""))
			return false;
	return true;
}

void ConfigFileNamespace::Implementation::handleEntry(std::string const & entry)
{
	if (entry.compare(0, 8, "#include") == 0)
	{
		size_t const first = entry.find('"');
		size_t const last = entry.rfind('"');
		if (first == std::string::npos || last == first)
			return;
		readFile(entry.substr(first + 1, last - first - 1));
		return;
	}

	if (entry.front() == '[' && entry.back() == ']')
	{
		CrcString const name(entry.substr(1, entry.size() - 2));
		Section & section = m_sections[name];
		section.name = name;
		m_currentSection = &section;
		return;
	}

	size_t const equals = entry.find('=');
	if (equals == std::string::npos || !m_currentSection)
		return;

	CrcString const name(entry.substr(0, equals));
	std::shared_ptr<Key> & key = m_currentSection->keys[name];
	if (!key)
	{
		key = std::make_shared<Key>();
		key->name = name;
	}
	key->value = entry.substr(equals + 1);
}

Key const * ConfigFileNamespace::Implementation::findKey(char const * const section, char const * const key) const
{
	auto const s = m_sections.find(CrcString(section));
	if (s == m_sections.end())
		return nullptr;
	auto const k = s->second.keys.find(CrcString(key));
	if (k == s->second.keys.end())
		return nullptr;
	return k->second.get();
}

bool ConfigFileNamespace::Implementation::getKeyBool(char const * const section, char const * const key, bool const defaultValue) const
{
	Key const * const found = findKey(section, key);
	if (!found)
		return defaultValue;
	if (StringUtilities::compareNoCase(found->value, "true") == 0)
		return true;
	if (StringUtilities::compareNoCase(found->value, "false") == 0)
		return false;
	return strtol(found->value.c_str(), nullptr, 0) != 0;
}

float ConfigFileNamespace::Implementation::getKeyFloat(char const * const section, char const * const key, float const defaultValue) const
{
	Key const * const found = findKey(section, key);
	return found ? static_cast<float>(atof(found->value.c_str())) : defaultValue;
}

int ConfigFileNamespace::Implementation::getKeyInt(char const * const section, char const * const key, int const defaultValue) const
{
	Key const * const found = findKey(section, key);
	return found ? static_cast<int>(strtol(found->value.c_str(), nullptr, 0)) : defaultValue;
}

char const * ConfigFileNamespace::Implementation::getKeyString(char const * const section, char const * const key, char const * const defaultValue) const
{
	Key const * const found = findKey(section, key);
	return found ? found->value.c_str() : defaultValue;
}

void ConfigFile::install(char const * const configFile, char const * const commandLine, char const * const configurationText)
{
	ExitChain::add(ConfigFileNamespace::remove, "ConfigFile");
	ms_implementation = std::make_unique<ConfigFileNamespace::Implementation>(configFile, commandLine, configurationText);
	ms_implementation->load();
}

void ConfigFile::remove()
{
	ConfigFileNamespace::remove();
}

bool ConfigFile::isInstalled()
{
	return ms_implementation != nullptr;
}

void ConfigFile::reload()
{
	FATAL(!ms_implementation, ("ConfigFile::reload: not installed"));
	ms_implementation->load();
}

void ConfigFile::setFileReader(FileReader const reader)
{
	ms_fileReader = reader ? reader : &readFileFromDisk;
}

bool ConfigFile::getKeyBool(char const * const section, char const * const key, bool const defaultValue)
{
	FATAL(!ms_implementation, ("ConfigFile::getKeyBool: not installed"));
	return ms_implementation->getKeyBool(section, key, defaultValue);
}

float ConfigFile::getKeyFloat(char const * const section, char const * const key, float const defaultValue)
{
	FATAL(!ms_implementation, ("ConfigFile::getKeyFloat: not installed"));
	return ms_implementation->getKeyFloat(section, key, defaultValue);
}

int ConfigFile::getKeyInt(char const * const section, char const * const key, int const defaultValue)
{
	FATAL(!ms_implementation, ("ConfigFile::getKeyInt: not installed"));
	return ms_implementation->getKeyInt(section, key, defaultValue);
}

char const * ConfigFile::getKeyString(char const * const section, char const * const key, char const * const defaultValue)
{
	FATAL(!ms_implementation, ("ConfigFile::getKeyString: not installed"));
	return ms_implementation->getKeyString(section, key, defaultValue);
}
