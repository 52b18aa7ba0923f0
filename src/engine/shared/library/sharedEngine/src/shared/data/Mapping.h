#ifndef INCLUDED_Mapping_H
#define INCLUDED_Mapping_H

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>

class CrcString;
class DataFileReadInterface;
class DataFileWriteInterface;

// Named values of four kinds plus named child mappings, kept in key order and saved as the
// form "MAPP". The game's saved account data and several properties persist through it.
class Mapping
{
public:
	typedef std::map<std::string, bool> Booleans;

	// The deepest nesting of child mappings that read() accepts.
	static int const cms_maximumNesting = 64;

	Mapping();

	void clear();

	void setString(std::string const & key, std::string const & value);
	void setInteger(std::string const & key, int32 value);
	void setFloat(std::string const & key, float value);
	void setBoolean(std::string const & key, bool value);
	void setMapping(std::string const & key, std::shared_ptr<Mapping> const & value);

	// Each getter leaves the output untouched and returns false when the key is missing.
	bool getString(std::string const & key, std::string & value) const;
	bool getString(std::string const & key, CrcString & value) const;
	bool getInteger(std::string const & key, int32 & value) const;
	bool getInteger(std::string const & key, uint32 & value) const;
	bool getFloat(std::string const & key, float & value) const;
	bool getBoolean(std::string const & key, bool & value) const;
	bool getMapping(std::string const & key, std::shared_ptr<Mapping> & value) const;

	Booleans const & getBooleans() const;

	void read(DataFileReadInterface & reader);
	void write(DataFileWriteInterface & writer) const;

	bool operator==(Mapping const & rhs) const;

private:
	void read(DataFileReadInterface & reader, int depth);

	std::map<std::string, std::string> m_strings;
	std::map<std::string, int32> m_integers;
	std::map<std::string, float> m_floats;
	Booleans m_booleans;
	std::map<std::string, std::shared_ptr<Mapping>> m_mappings;
};

#endif
