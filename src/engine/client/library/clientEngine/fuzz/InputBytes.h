#ifndef INCLUDED_InputBytes_H
#define INCLUDED_InputBytes_H

#include <cstddef>
#include <cstdint>

// The fuzz input's bytes taken one by one, round and round, to drive what a target does with
// the files it read.
class InputBytes
{
public:
	InputBytes(uint8_t const * const data, size_t const size) : m_data(data), m_size(size), m_next(0) {}

	uint8_t next()
	{
		return m_size == 0 ? 0 : m_data[m_next++ % m_size];
	}

	// From -4 to about 4 in steps of 1/32.
	float nextFloat()
	{
		return static_cast<float>(next()) / 32.0f - 4.0f;
	}

private:
	uint8_t const * const m_data;
	size_t const m_size;
	size_t m_next;
};

#endif
