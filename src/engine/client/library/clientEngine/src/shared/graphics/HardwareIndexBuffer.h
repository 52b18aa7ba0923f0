#ifndef INCLUDED_HardwareIndexBuffer_H
#define INCLUDED_HardwareIndexBuffer_H

// What the renderer draws indices from: a number of indices and a way to become the
// renderer's current index source. The facade's setIndexBuffer reads the count and selects.
class HardwareIndexBuffer
{
public:
	explicit HardwareIndexBuffer(int numberOfIndices);
	virtual ~HardwareIndexBuffer();
	HardwareIndexBuffer(HardwareIndexBuffer const &) = delete;
	HardwareIndexBuffer & operator=(HardwareIndexBuffer const &) = delete;

	int getNumberOfIndices() const { return m_numberOfIndices; }
	virtual void select() const = 0;

protected:
	void setNumberOfIndices(int numberOfIndices) { m_numberOfIndices = numberOfIndices; }

private:
	int m_numberOfIndices;
};

#endif
