#pragma once
// The visitor pair through which the Word reader's structures reach the
// mappings that write them: a structure accepts a mapping, and the mapping's
// Apply receives the structure.

namespace DocFileFormat
{
    class IVisitable;

    class IMapping
    {
    public:
        virtual void Apply(IVisitable* visited) = 0;
        virtual ~IMapping() = default;
    };

    class IVisitable
    {
    public:
        // Hands this structure to the mapping (nothing when there is none).
        virtual void Accept(IMapping* mapping)
        {
            if (mapping) mapping->Apply(this);
        }
        virtual ~IVisitable() = default;
    };
}
