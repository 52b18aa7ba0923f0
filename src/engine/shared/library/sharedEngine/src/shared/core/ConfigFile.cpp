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
#include <set>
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

	// An open <ifeq> tag: the section and key it tests and the value it wants.
	struct Condition
	{
		CrcString section;
		CrcString key;
		std::string value;
	};

	// The open conditions that test one key: how many want each value, and how many of them
	// do not hold now. Kept as conditions open and close and as the key changes, so that
	// whether an entry applies costs the same however many conditions are open.
	struct Watch
	{
		std::map<std::string, int> wanted;
		int open = 0;
		int failing = 0;
	};

	// Includes nest as the files say; these bounds only stop files that include themselves,
	// directly or over and over.
	int const cms_maximumIncludeDepth = 32;
	int const cms_maximumFilesPerLoad = 256;
	// Real files nest a few conditions; a tag past this many is taken as one that fails.
	int const cms_maximumOpenConditions = 64;
	// What a warning quotes of a line that is not an entry.
	size_t const cms_maximumQuotedLength = 80;

	// Where the entries being parsed come from, for the warning about a line that is no entry.
	struct Source
	{
		// "Client.cfg", "the command line", ...
		std::string name;
		// Lines are counted in files only: the command line's entries are its words.
		bool countsLines;
	};

	// Why an entry is ignored, or null when it is one: only its form is judged here; a key
	// outside any section is found where the entry is applied.
	char const * findFault(std::string const & entry)
	{
		if (entry.compare(0, 8, "#include") == 0)
		{
			size_t const first = entry.find('"');
			return first == std::string::npos || entry.rfind('"') == first ? "an #include without a quoted file name" : nullptr;
		}
		if (entry.front() == '[' && entry.back() == ']')
			return nullptr;
		return entry.find('=') == std::string::npos ? "not an entry" : nullptr;
	}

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
		void parse(std::string const & text, Source const & source);
		void handleTag(std::string const & entry);
		void openCondition(Condition const & condition);
		void closeCondition();
		bool conditionsHold() const;
		void handleEntry(std::string const & entry, Source const & source, int line);
		void warnAboutEntry(Source const & source, int line, std::string const & entry, char const * fault);
		void setKey(std::string const & name, std::string value);

		CrcString m_configFile;
		std::string m_commandLine;
		std::string m_configurationText;
		std::map<CrcString, Section> m_sections;
		Section * m_currentSection;
		std::vector<Condition> m_conditions;
		// By section, then key.
		std::map<CrcString, std::map<CrcString, Watch>> m_watches;
		int m_failingConditions;
		int m_conditionsPastTheLimit;
		int m_includeDepth;
		int m_filesRead;
		// One warning per source for as long as the configuration is installed, so that the
		// two passes of the command line and every reload say it once.
		std::set<std::string> m_sourcesWarnedAbout;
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
	m_watches(),
	m_failingConditions(0),
	m_conditionsPastTheLimit(0),
	m_includeDepth(0),
	m_filesRead(0),
	m_sourcesWarnedAbout()
{
	// Command-line entries are separated by blanks.
	StringUtilities::replaceCharacter(m_commandLine, ' ', '\n');
}

void ConfigFileNamespace::Implementation::load()
{
	m_sections.clear();
	m_conditions.clear();
	m_watches.clear();
	m_failingConditions = 0;
	m_conditionsPastTheLimit = 0;
	m_filesRead = 0;
	m_currentSection = nullptr;

	// The command line is applied before the file, so conditions can test it, and after it, so it wins.
	Source const commandLine{"the command line", false};
	if (!m_commandLine.empty())
		parse(m_commandLine, commandLine);
	if (!m_configurationText.empty())
		parse(m_configurationText, Source{"the configuration text", true});
	else if (!m_configFile.isEmpty())
		readFile(m_configFile.getStdString());
	if (!m_commandLine.empty())
		parse(m_commandLine, commandLine);
}

void ConfigFileNamespace::Implementation::readFile(std::string const & fileName)
{
	if (m_includeDepth >= cms_maximumIncludeDepth)
	{
		WARNING(true, ("ConfigFile: #include of %s nests deeper than %d files, ignored", fileName.c_str(), cms_maximumIncludeDepth));
		return;
	}
	// Warned once: past the bound every further include would warn again.
	if (m_filesRead >= cms_maximumFilesPerLoad)
	{
		WARNING(m_filesRead == cms_maximumFilesPerLoad, ("ConfigFile: #include of %s and any later ones ignored: one load reads at most %d files", fileName.c_str(), cms_maximumFilesPerLoad));
		m_filesRead = cms_maximumFilesPerLoad + 1;
		return;
	}
	++m_filesRead;
	std::string contents;
	if (!ms_fileReader(fileName.c_str(), contents))
		return;
	++m_includeDepth;
	parse(contents, Source{fileName, true});
	--m_includeDepth;
}

void ConfigFileNamespace::Implementation::parse(std::string const & text, Source const & source)
{
	size_t position = 0;
	int line = 1;
	while (position < text.size())
	{
		int const entryLine = line;
		size_t end = text.find('\n', position);
		if (end == std::string::npos)
			end = text.find(',', position);
		else
			++line;
		if (end == std::string::npos)
			end = text.size();

		std::string entry = text.substr(position, end - position);
		position = end < text.size() ? end + 1 : text.size();

		StringUtilities::trim(entry);
		if (entry.empty() || entry[0] == '/')
			continue;
		if (entry.front() == '<' && entry.back() == '>')
		{
			handleTag(entry);
			continue;
		}
		if (char const * const fault = findFault(entry))
			warnAboutEntry(source, entryLine, entry, fault);
		else if (conditionsHold())
			handleEntry(entry, source, entryLine);
	}
}

// Malformed entries are ignored as they always were; the first of each source is named, so
// that a typing mistake or a file that is not a configuration does not go unnoticed.
void ConfigFileNamespace::Implementation::warnAboutEntry(Source const & source, int const line, std::string const & entry, char const * const fault)
{
	if (!m_sourcesWarnedAbout.insert(source.name).second)
		return;
	std::string quoted = StringUtilities::makePrintable(entry.substr(0, cms_maximumQuotedLength));
	if (entry.size() > cms_maximumQuotedLength)
		quoted += "...";
	std::string const place = source.countsLines ? source.name + " line " + std::to_string(line) : source.name;
	WARNING(true, ("ConfigFile: %s: %s, ignored: '%s'", StringUtilities::makePrintable(place).c_str(), fault, quoted.c_str()));
}

void ConfigFileNamespace::Implementation::handleTag(std::string const & entry)
{
	if (entry == "</ifeq>")
	{
		if (!m_conditions.empty() || m_conditionsPastTheLimit > 0)
			closeCondition();
		return;
	}
	static std::string const opening("<ifeq ");
	if (entry.compare(0, opening.size(), opening) != 0)
		return;

	std::string const text = entry.substr(opening.size(), entry.size() - opening.size() - 1);
	size_t const comma = text.find(',');
	if (comma == std::string::npos)
		return;
	size_t const slash = text.rfind('/', comma);
	if (slash == std::string::npos)
		return;

	Condition condition;
	condition.section.set(text.substr(0, slash));
	condition.key.set(text.substr(slash + 1, comma - slash - 1));
	condition.value = text.substr(comma + 1);
	StringUtilities::trim(condition.value);
	openCondition(condition);
}

void ConfigFileNamespace::Implementation::openCondition(Condition const & condition)
{
	if (static_cast<int>(m_conditions.size()) >= cms_maximumOpenConditions)
	{
		WARNING(m_conditionsPastTheLimit == 0, ("ConfigFile: more than %d <ifeq> conditions open; the entries inside the deeper ones are ignored", cms_maximumOpenConditions));
		++m_conditionsPastTheLimit;
		return;
	}
	m_conditions.push_back(condition);
	Watch & watch = m_watches[condition.section][condition.key];
	++watch.open;
	++watch.wanted[condition.value];
	if (condition.value != getKeyString(condition.section.getString(), condition.key.getString(), ""))
	{
		++watch.failing;
		++m_failingConditions;
	}
}

void ConfigFileNamespace::Implementation::closeCondition()
{
	// The deepest tag closes first, and those past the limit are the deepest.
	if (m_conditionsPastTheLimit > 0)
	{
		--m_conditionsPastTheLimit;
		return;
	}
	Condition const condition = m_conditions.back();
	m_conditions.pop_back();
	std::map<CrcString, Watch> & keys = m_watches.find(condition.section)->second;
	auto const found = keys.find(condition.key);
	Watch & watch = found->second;
	if (condition.value != getKeyString(condition.section.getString(), condition.key.getString(), ""))
	{
		--watch.failing;
		--m_failingConditions;
	}
	if (--watch.wanted[condition.value] == 0)
		watch.wanted.erase(condition.value);
	if (--watch.open == 0)
		keys.erase(found);
	if (keys.empty())
		m_watches.erase(condition.section);
}

bool ConfigFileNamespace::Implementation::conditionsHold() const
{
	return m_failingConditions == 0 && m_conditionsPastTheLimit == 0;
}

// The entry has a form findFault accepts.
void ConfigFileNamespace::Implementation::handleEntry(std::string const & entry, Source const & source, int const line)
{
	if (entry.compare(0, 8, "#include") == 0)
	{
		size_t const first = entry.find('"');
		size_t const last = entry.rfind('"');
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
	if (!m_currentSection)
	{
		warnAboutEntry(source, line, entry, "a key outside any [section]");
		return;
	}
	setKey(entry.substr(0, equals), entry.substr(equals + 1));
}

void ConfigFileNamespace::Implementation::setKey(std::string const & name, std::string value)
{
	CrcString const keyName(name);
	std::shared_ptr<Key> & key = m_currentSection->keys[keyName];
	if (!key)
	{
		key = std::make_shared<Key>();
		key->name = keyName;
	}
	key->value = std::move(value);

	// Keys change only while every condition holds; those testing this key now hold exactly
	// when they want the new value.
	auto const section = m_watches.find(m_currentSection->name);
	if (section == m_watches.end())
		return;
	auto const found = section->second.find(keyName);
	if (found == section->second.end())
		return;
	Watch & watch = found->second;
	auto const wanted = watch.wanted.find(key->value);
	int const failing = watch.open - (wanted == watch.wanted.end() ? 0 : wanted->second);
	m_failingConditions += failing - watch.failing;
	watch.failing = failing;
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
