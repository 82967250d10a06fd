# Build tool: lists HTML's named character references of one code point,
# "name hex" a line, from Debian's HTML::HTML5::Entities.
# Usage: perl html_entities.pl output.txt
use strict;
use warnings;
use HTML::HTML5::Entities;

open(my $out, '>', $ARGV[0]) or die "$ARGV[0]: $!";
for my $name (sort keys %HTML::HTML5::Entities::entity2char) {
    my $text = $HTML::HTML5::Entities::entity2char{$name};
    printf $out "%s %X\n", $name, ord $text if length $text == 1;
}
close($out) or die "$ARGV[0]: $!";
